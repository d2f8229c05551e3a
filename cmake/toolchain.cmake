# Compiler and linker settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-adds would make results depend on the processor.
add_compile_options(-g1 -ffp-contract=off -fno-math-errno -fno-strict-aliasing)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # The optimiser raises these falsely in inlined library code; the sanitizer build finds the real cases.
    add_compile_options(-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(VELNORI_WERROR)
    add_compile_options(-Werror)
endif()

if(VELNORI_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
    add_link_options(${sanitizers})
else()
    add_compile_options(-O2)
endif()

# Paths relative to the checkout let every checkout on the machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# velnori_precompile(TARGET [HEADER...]): precompiles the common standard headers, and any others named.
function(velnori_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <bit> <cmath> <cstdint> <cstdio> <cstring> <optional> <span> <string_view> ${ARGN})
endfunction()
