/*
 * Keeps a path string that ends with '/' and builds a filtered listing from it on request. Moving
 * up or down edits just the string, so a caller must refresh before the entries match the new
 * path.
 */
#include "sound/test/host_dir.h"

#include "platform/kernel/log.h"

bool HasExt(std::string_view name, std::string_view extension) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && name.substr(dot + 1) == extension;
}

cHostDir::cHostDir(std::string directory, std::span<const char* const> extensions)
    : current_(directory), root_(std::move(directory)), extensions_(extensions) {}

// Every Read lists the host directory again. The first failure ends the chain, so error_ holds its
// cause, and entries read before it stay in the list.
bool cHostDir::Refresh() {
    entries_.clear();
    if (Depth() > 0) {
        entries_.push_back({.name = "..", .isDirectory = true});
    }
    return !Read(nullptr) || !std::ranges::all_of(extensions_, [this](const char* each) { return Read(each); });
}

bool cHostDir::Read(const char* extension) {
    const platform::HostListing listing = platform::listHostDirectory(current_);
    error_ = listing.error;
    if (error_ != Error::None) {
        platform::log(error_ == Error::Open ? "Can't open directory : %s" : "Can't read directory : %s",
                      current_.c_str());
        return false;
    }
    std::ranges::copy_if(listing.entries, std::back_inserter(entries_), [extension](const platform::HostEntry& entry) {
        return extension ? !entry.isDirectory && HasExt(entry.name, extension) : entry.isDirectory;
    });
    return true;
}

void cHostDir::Up() {
    if (Depth() > 0) {
        // The search starts before the closing slash: "d:/a/b/" has 7 characters, the slash found
        // from index 5 is at 4, and "d:/a/" remains.
        current_.resize(current_.rfind('/', current_.size() - 2) + 1);
    }
}

void cHostDir::Enter(std::string_view name) {
    current_.append(name).push_back('/');
}

s32 cHostDir::Depth() const {
    // The slash after the drive does not count: "d:/" gives 0 and "d:/a/" gives 1.
    return std::max(static_cast<s32>(std::ranges::count(current_, '/')) - 1, 0);
}
