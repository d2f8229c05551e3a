// `cSubScrShopEntrance`, the skill shop's entrance.
#pragma once

#include "ui/subscreen/sub_scr_base.h"

// TODO: the page is not built yet; like a page whose file is missing, it closes the visit at once.
class cSubScrShopEntrance : public cSubScrBase {};
