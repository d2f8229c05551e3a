/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's in place, and deletes it on
 * destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "velnori-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make " + pattern);
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code the removal reports failure without throwing, as a destructor must.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
