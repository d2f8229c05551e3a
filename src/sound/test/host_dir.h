// `cHostDir`: one directory of the host at a time, as the play tool's browser lists it. The tool owns it.
#pragma once

#include <span>

#include "platform/disc/host_service.h"

// Case counts.
bool HasExt(std::string_view name, std::string_view extension);

class cHostDir {
public:
    using Error = platform::HostListing::Error;

    // Directories end with '/'. Only files with one of the extensions, which must outlive this, are listed.
    cHostDir(std::string directory, std::span<const char* const> extensions);

    // Lists ".." below the top, then the directories, then the files by extension. True on an error.
    bool Refresh();

    // These three leave the listing as it is.
    void Up();
    void Enter(std::string_view name);
    void ReturnToRoot() { current_ = root_; }

    // 0 at the top.
    s32 Depth() const;
    const std::string& current() const { return current_; }
    const std::vector<platform::HostEntry>& entries() const { return entries_; }
    Error error() const { return error_; }

private:
    // Without an extension it appends the directories.
    bool Read(const char* extension);

    std::string current_;
    std::string root_;
    std::span<const char* const> extensions_;
    std::vector<platform::HostEntry> entries_;
    Error error_ = Error::None;
};
