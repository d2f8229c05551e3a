/*
 * Works out which pages a batch writes and whether its bands may share memory, and empties it for
 * reuse.
 */
#include "platform/gfx/raster/batch.h"

namespace platform::gfx {

PageSet Batch::written() const {
    PageSet pages = target.frame.pages(bounds);
    if (writesDepth) {
        pages.add(target.depth.pages(bounds));
    }
    return pages;
}

bool Batch::aliased() const {
    return target.frame.foldsOnItself(bounds) ||
           (usesDepth && target.frame.pages(bounds).overlaps(target.depth.pages(bounds)));
}

void Batch::clear() {
    // Must run before `bounds` is reset, since only bands within it are emptied: rows 20 to 40
    // clear bands 1 and 2.
    for (int band = bounds.top / kBandHeight; band * kBandHeight < bounds.bottom; ++band) {
        bands[band].clear();
    }
    states.clear();
    count = 0;
    bounds = {kCoordinateLimit, kCoordinateLimit, 0, 0};
    cost = 0;
    usesDepth = false;
    writesDepth = false;
    read = {};
    snapshot = {};
    uploads.clear();
    uploaded = {};
}

}  // namespace platform::gfx
