// Writes layout packages, from element sets that are put together like this:
//
//     ElementSet set;
//     Element& root = set.pivot(100, 400).id(PlayerBarId::Root);
//     set.sprite(kGlow, 0, 0, 32, 32).under(root).z(2).fade(0x80808080, 0x00808080, 10);
#pragma once

#include <deque>
#include <map>

#include "disc/formats/byte_writer.h"
#include "ui/layout/layout_format.h"

namespace disc {

// An entry, from 1, of a package's texture table.
struct TextureRef {
    u32 entry = 1;
    eIdData slot = eIdData::System;
};

struct TrackKey {
    s16 frame = 0;
    f32 value = 0;
};

// A track is 0 up to its first key, and runs straight from key to key.
using Keys = std::vector<TrackKey>;

enum class Repeat { Once, Loop };

class Element {
public:
    template <typename Id>
    Element& id(Id number) {
        record.id = static_cast<s8>(number);
        return with(IdFlag::HasId);
    }
    // Its position then counts from the parent's, whose colour tints it.
    Element& under(const Element& parent);
    Element& with(Flags<IdFlag> flags);
    Element& hidden() { return with(IdFlag::Hidden); }
    // From 0 at the back to 8 at the front.
    Element& z(int depth);
    Element& anchor(IdAnchor point);
    Element& color(COL tint);
    Element& uv(const UvRect& rect);
    Element& scale(f32 x, f32 y);
    Element& turn(f32 angle);
    Element& kind(IdKind elementKind);

    // The keys run from 0, which is `from`, to 1, which is `to`.
    Element& colorTrack(COL from, COL to, const Keys& keys, Repeat repeat = Repeat::Once);
    Element& fade(COL from, COL to, s16 frames) { return colorTrack(from, to, {{0, 0}, {frames, 1}}); }
    Element& pulse(COL from, COL to, s16 period);
    Element& scaleTrack(const Keys& keys, Repeat repeat = Repeat::Once);
    // In radians.
    Element& turnTrack(const Keys& keys, Repeat repeat = Repeat::Once);
    // Through the points, which count from the element's position; the keys give the fraction of the way.
    Element& pathTrack(const std::vector<IdPoint>& points, IdPathMode mode, const Keys& keys,
                       Repeat repeat = Repeat::Once);
    Element& cellTrack(u8 columns, u8 rows, u8 wait, IdCellMode mode, Repeat repeat = Repeat::Once);

    cIDParam record;

private:
    Element& switchOn(IdFlag on, IdFlag loops, Repeat repeat);
};

class ElementSet {
public:
    // Draws nothing; it only carries its children.
    Element& pivot(f32 x, f32 y);
    Element& sprite(TextureRef texture, f32 x, f32 y, f32 width, f32 height);
    // In the system package's digits.
    Element& number(s8 digits, f32 x, f32 y, f32 digitWidth, f32 height);
    Element& text(f32 x, f32 y, f32 scale, u8 colorCode = 0);

    Blob build() const;

private:
    Element& add(f32 x, f32 y);

    std::deque<Element> elements_;
};

struct LayoutPackage {
    std::map<eIdNo, Blob> sets;    // element sets, or packages of message data
    std::map<u32, Blob> textures;  // by entry
};

Blob writeLayoutPackage(const LayoutPackage& package);

}  // namespace disc
