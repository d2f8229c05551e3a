// Goes into every module, and tells the loader which interface it was built for.

#include "platform/loader/module_interface.h"

extern "C" const platform::ModuleStamp velnoriModuleStamp{};
