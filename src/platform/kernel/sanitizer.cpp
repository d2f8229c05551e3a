#include "platform/kernel/sanitizer.h"

#ifdef __SANITIZE_ADDRESS__
// A report must not look like the game's own failure code, and a killed fibre cannot hand back a fake stack.
extern "C" const char* __asan_default_options() {
    return "exitcode=70:detect_stack_use_after_return=0";
}

extern "C" const char* __ubsan_default_options() {
    return "exitcode=70:print_stacktrace=1";
}
#endif
