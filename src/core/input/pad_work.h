// The controller records that `Sys.pad` holds.
#pragma once

struct classPAD_WORK {};
