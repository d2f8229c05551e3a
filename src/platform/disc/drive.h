// The disc drive. A disc is a folder on the host.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/types.h"

namespace platform {

// A range of an open host file. A copy keeps the file open, whatever happens to the partition that it came from.
class FileRange {
public:
    // Absent unless `path` is a regular file that can be read.
    static FileRange openHostFile(const std::string& path);

    explicit operator bool() const { return file_ != nullptr; }
    u64 size() const { return size_; }

    // Absent unless the whole range lies inside this one.
    FileRange sub(u64 offset, u64 size) const;

    // Fills all of `out`, or answers false.
    bool read(u64 offset, std::span<u8> out) const;

    // Empty when the range is absent or the read fails.
    std::vector<u8> readAll() const;

private:
    struct OpenFile;

    std::shared_ptr<const OpenFile> file_;
    u64 offset_ = 0;
    u64 size_ = 0;
};

enum class DriveStatus { Ready = 0, TrayOpen = 1 };

void insertDisc(std::string folder);

// Where a file of the disc lies on the host. Takes the console's spelling too: "cdrom0:\\MODULES\\IRX.IMS;1".
std::string discFilePath(std::string_view name);

FileRange openDiscFile(std::string_view name);

DriveStatus driveStatus();
void setTrayOpen(bool open);

}  // namespace platform
