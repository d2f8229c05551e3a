/*
 * Saves travel through a temporary file that is written, synced and then renamed over the slot's
 * own file; loads travel through a private buffer that reaches the caller only once the whole file
 * has been read. A small descriptor wrapper makes the system calls and preserves errno, because
 * write() turns errno into its log message at the end of the path. Writers in separate processes
 * take turns through a lock on the save folder. Readers take no lock, since a rename shows them
 * either the old file or the new one.
 */
#include "platform/card/card.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/settings.h"
#include "platform/kernel/log.h"

namespace platform::card {

namespace {

namespace fs = std::filesystem;

class File {
public:
    File(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Leaves errno alone, for whoever reports the failure.
    ~File() {
        const int error = errno;
        if (isOpen()) {
            ::close(descriptor_);
        }
        errno = error;
    }

    bool isOpen() const { return descriptor_ >= 0; }
    bool sync() const { return ::fsync(descriptor_) == 0; }
    // The lock lasts until the descriptor closes, so it is held for as long as this File lives.
    void lock() const { ::flock(descriptor_, LOCK_EX); }

    // Asks the open descriptor and not the path, so the file that is checked is the one that is
    // then read.
    bool isPlainFileOf(std::size_t size) const {
        struct stat status {};
        return ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) && std::cmp_equal(status.st_size, size);
    }

    bool readAll(std::span<u8> data) const { return transferAll(::read, data); }
    bool writeAll(std::span<const u8> data) const { return transferAll(::write, data); }

private:
    // One call may move fewer bytes than asked, so the rest is tried again: 100 bytes of which 60
    // went leave a span of 40. An interrupted call is simply repeated. A count of zero fails,
    // which for a read means that the file ended early.
    bool transferAll(auto transfer, auto data) const {
        while (!data.empty()) {
            const ssize_t done = transfer(descriptor_, data.data(), data.size());
            if (done > 0) {
                data = data.subspan(done);
            } else if (done == 0 || errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    int descriptor_;
};

fs::path folder() {
    return settings().saveDir.empty() ? "." : settings().saveDir;
}

fs::path slotPath(u32 slot) {
    return folder() / ("slot" + std::to_string(slot + 1) + ".sav");
}

bool writeSynced(const fs::path& path, std::span<const u8> data) {
    // O_EXCL refuses a file that is already there, so replace() first removes any leftover of an
    // interrupted save.
    const File file(path, O_WRONLY | O_CREAT | O_EXCL);
    return file.isOpen() && file.writeAll(data) && file.sync();
}

// Sets errno on failure.
bool replace(const fs::path& path, std::span<const u8> data) {
    std::error_code ignored;  // opening the folder tells
    fs::create_directories(folder(), ignored);
    const File directory(folder(), O_RDONLY | O_DIRECTORY);
    if (!directory.isOpen()) {
        return false;
    }
    directory.lock();  // a second running game would use the same temporary file

    const fs::path temporary = path.string() + ".new";
    ::unlink(temporary.c_str());
    // The data must be synced before the rename; otherwise a crash could leave the slot's name on
    // a file whose contents never reached the disk.
    if (!writeSynced(temporary, data) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    // Some file systems cannot sync a folder.
    return directory.sync() || errno == EINVAL;
}

}  // namespace

bool isWritable() {
    std::error_code error;
    // Climbs to the closest ancestor that exists, since write() creates the folders below it. With
    // only /a present, /a/b/c is judged by /a.
    fs::path nearest = fs::absolute(folder(), error);
    while (!fs::exists(nearest, error) && nearest.has_relative_path()) {
        nearest = nearest.parent_path();
    }
    return fs::is_directory(nearest, error) && ::access(nearest.c_str(), W_OK | X_OK) == 0;
}

ReadResult read(u32 slot, std::span<u8> out) {
    // O_NONBLOCK keeps a named pipe at this path from blocking the open; the pipe then ends as
    // WrongSize.
    const File file(slotPath(slot), O_RDONLY | O_NONBLOCK);
    if (!file.isOpen()) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Empty : ReadResult::Failed;
    }
    if (!file.isPlainFileOf(out.size())) {
        return ReadResult::WrongSize;
    }
    std::vector<u8> data(out.size());
    if (!file.readAll(data)) {
        return ReadResult::Failed;
    }
    std::ranges::copy(data, out.begin());
    return ReadResult::Ok;
}

bool write(u32 slot, std::span<const u8> data) {
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes fails the write instead of ending the game
    const fs::path path = slotPath(slot);
    if (!replace(path, data)) {
        log("cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace platform::card
