// `cSubScrWaza`, the technique list.
#pragma once

#include "ui/subscreen/sub_scr_base.h"

// TODO: the page is not built yet; like a page whose file is missing, it closes the visit at once.
class cSubScrWaza : public cSubScrBase {};
