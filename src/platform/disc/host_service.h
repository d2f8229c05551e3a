// The host's files as a development set-up offers them. The drive "d:/" is the folder that --sound-test names, and
// nothing outside that folder can be reached, neither through ".." nor through a link.
#pragma once

#include <string>
#include <vector>

#include "platform/disc/drive.h"

namespace platform {

inline constexpr std::string_view kHostDrive = "d:/";

struct HostEntry {
    std::string name;
    bool isDirectory = false;
};

struct HostListing {
    enum class Error { None, Open, Read };

    Error error = Error::None;
    std::vector<HostEntry> entries;  // by name, without "." and ".."
};

// Paths start with the drive, and those of directories end with a slash.
HostListing listHostDirectory(std::string_view path);
FileRange openHostServiceFile(std::string_view path);

}  // namespace platform
