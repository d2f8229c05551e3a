// An image on its way into local memory. Its pixels may arrive in any number of pieces; a surplus is dropped.
#pragma once

#include <optional>

#include "platform/gfx/memory/local_memory.h"

namespace platform::gfx {

class Upload {
public:
    // Where the next piece goes. Two pieces of the same bytes for one place write the same pixels.
    struct Place {
        Surface surface;
        Rect area;
        int x = 0;
        int y = 0;

        bool operator==(const Place&) const = default;
    };

    Upload() = default;
    // The area lies within kCoordinateLimit, and the format is one that the device has.
    Upload(const Surface& surface, const Rect& area) : surface_(surface), area_(area), y_(area.top), x_(area.left) {}

    bool open() const { return y_ < area_.bottom && area_.left < area_.right; }
    PageSet pages() const { return surface_.pages(area_); }
    // None while a pixel is cut in two, since the piece then ends one that the last piece began.
    std::optional<Place> place() const {
        return splitSize_ == 0 ? std::optional<Place>(Place{surface_, area_, x_, y_}) : std::nullopt;
    }

    void feed(LocalMemory& memory, std::span<const u8> bytes) { feedTo(&memory, bytes); }
    // Goes on past the piece as `feed` would, writing nothing.
    void pass(std::span<const u8> bytes) { feedTo(nullptr, bytes); }
    // Where the piece would leave the memory as it is, passes over it as `feed` would and returns true. Only whole
    // pieces of whole pixels are compared; others return false.
    bool skipUnchanged(const LocalMemory& memory, std::span<const u8> bytes);

private:
    void feedTo(LocalMemory* memory, std::span<const u8> bytes);
    void store(LocalMemory* memory, const u8* pixels, std::size_t count);

    Surface surface_;
    Rect area_;
    int y_ = 0;
    int x_ = 0;
    std::array<u8, 4> split_{};  // the start of a pixel that the last piece cut in two
    std::size_t splitSize_ = 0;
};

}  // namespace platform::gfx
