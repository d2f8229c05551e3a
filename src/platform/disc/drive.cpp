/*
 * Opens host files as read-only ranges and maps disc names onto the inserted folder. Ranges cut
 * from one another share a descriptor, which closes when the last of them goes. Reads pass their
 * own position to pread, so sharing the descriptor never moves another range's place.
 */
#include "platform/disc/drive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

std::string discFolder;
bool trayOpen = false;

}  // namespace

struct FileRange::OpenFile {
    int descriptor = -1;

    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
};

FileRange FileRange::openHostFile(const std::string& path) {
    auto file = std::make_shared<OpenFile>();
    file->descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a named pipe must not block the game
    struct stat status {};
    FileRange range;
    // A descriptor that fails these checks is closed as `file` goes out of scope, and the range
    // stays absent.
    if (file->descriptor >= 0 && fstat(file->descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        range.file_ = std::move(file);
        range.size_ = static_cast<u64>(status.st_size);
    }
    return range;
}

FileRange FileRange::sub(u64 offset, u64 size) const {
    // Testing the offset first keeps the subtraction from wrapping, and no sum can overflow. In a
    // range of 100, offset 60 allows a size of 40 but not 41.
    if (offset > size_ || size > size_ - offset) {
        return {};
    }
    FileRange range = *this;
    range.offset_ += offset;
    range.size_ = size;
    return range;
}

bool FileRange::read(u64 offset, std::span<u8> out) const {
    // This also turns away an absent range, even for an empty `out`, so `file_` is never null
    // below.
    if (!sub(offset, out.size())) {
        return false;
    }
    while (!out.empty()) {
        const ssize_t count = pread(file_->descriptor, out.data(), out.size(), static_cast<off_t>(offset_ + offset));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero means that the file has become shorter than it was when opened.
        if (count <= 0) {
            return false;
        }
        out = out.subspan(count);
        offset += count;
    }
    return true;
}

std::vector<u8> FileRange::readAll() const {
    std::vector<u8> bytes(size_);
    return read(0, bytes) ? bytes : std::vector<u8>();
}

void insertDisc(std::string folder) {
    discFolder = std::move(folder);
    trayOpen = false;
}

std::string discFilePath(std::string_view name) {
    name = name.substr(0, name.find(';'));
    // Without a colon, find() gives npos and adding 1 wraps to 0, so nothing is removed.
    // "cdrom0:\\MODULES\\IRX.IMS;1" ends as /MODULES/IRX.IMS below the folder.
    name.remove_prefix(name.find(':') + 1);
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    return discFolder + (path.starts_with('/') ? "" : "/") + path;
}

FileRange openDiscFile(std::string_view name) {
    return FileRange::openHostFile(discFilePath(name));
}

DriveStatus driveStatus() {
    return trayOpen ? DriveStatus::TrayOpen : DriveStatus::Ready;
}

void setTrayOpen(bool open) {
    trayOpen = open;
}

}  // namespace platform
