/*
 * Lists directories and opens files below one host folder. Both public functions pass their path
 * through resolve(), which needs a configured folder and the drive prefix. A listing also resolves
 * each name it finds, so a link that leads outside or nowhere is left out.
 */
#include "platform/disc/host_service.h"

#include <filesystem>

#include "platform/host/settings.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Nothing unless the path exists and, with every link followed, lies inside the folder.
std::optional<fs::path> resolve(std::string_view path) {
    if (!settings().soundTestDir || !path.starts_with(kHostDrive)) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path root = fs::canonical(*settings().soundTestDir, error);
    const fs::path target = error ? fs::path() : fs::canonical(root / path.substr(kHostDrive.size()), error);
    // Compares whole path components, not characters: with the root /a/snd, /a/snd/x is inside and
    // /a/sndx is not.
    const bool inside =
        !error && std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
    return inside ? std::optional(target) : std::nullopt;
}

}  // namespace

HostListing listHostDirectory(std::string_view path) {
    std::error_code error;
    fs::directory_iterator item(resolve(path).value_or(""), error);
    if (error) {
        return {.error = HostListing::Error::Open};
    }
    HostListing listing;
    for (; !error && item != fs::directory_iterator(); item.increment(error)) {
        const std::string name = item->path().filename();
        // The name is appended without a separator, which is why a directory's path must end with
        // a slash.
        if (const auto target = resolve(std::string(path) + name)) {
            std::error_code ignored;
            listing.entries.push_back({.name = name, .isDirectory = fs::is_directory(*target, ignored)});
        }
    }
    std::ranges::sort(listing.entries, {}, &HostEntry::name);
    // When the walk breaks off, the entries found so far are still returned, sorted, along with
    // the Read error.
    listing.error = error ? HostListing::Error::Read : HostListing::Error::None;
    return listing;
}

FileRange openHostServiceFile(std::string_view path) {
    const std::optional<fs::path> target = resolve(path);
    return target ? FileRange::openHostFile(*target) : FileRange();
}

}  // namespace platform
