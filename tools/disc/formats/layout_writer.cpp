/*
 * Builds layout elements through chained calls and writes them as a package. `ElementSet` numbers
 * and owns the elements, and each call on an `Element` changes its record in place and returns it.
 * `build` then copies the records out as they stand, so changes made afterwards don't reach that
 * blob. `writeLayoutPackage` joins the finished sets with the textures.
 */
#include "disc/formats/layout_writer.h"

#include <stdexcept>

#include "disc/formats/package_writer.h"

namespace disc {

namespace {

// Parents are named by a signed byte, so the numbers 0 to 126 all fit.
constexpr std::size_t kMaxElements = 127;

void require(bool condition, const char* problem) {
    if (!condition) {
        throw std::invalid_argument(problem);
    }
}

// Replaces the keys of a track. The size of `slots` is the limit, and `count` starts again from 0,
// so a second call doesn't append.
void putKeys(std::span<IdKey> slots, s16& count, const Keys& keys, f32 factor = 1) {
    require(keys.size() <= slots.size(), "too many keys in a layout track");
    constexpr auto kStraight = static_cast<s16>(IdKey::kTangentUnit);
    count = 0;
    for (const TrackKey& key : keys) {
        slots[count++] = {.value = key.value * factor, .tanIn = kStraight, .tanOut = kStraight, .frame = key.frame};
    }
}

// A table is read like a package without tags.
Blob writeTable(const std::map<u32, Blob>& entries, u32 firstWord) {
    PackageWriter table;
    for (const auto& [number, data] : entries) {
        // Sets are shifted by one word, so set 0 lies in word 1. Textures already count from 1 and
        // aren't shifted.
        table.set(firstWord + number, "", data);
    }
    return table.build();
}

}  // namespace

// The link is the parent's number, not a pointer, so both elements must belong to the same set.
Element& Element::under(const Element& parent) {
    record.parentNo = static_cast<s8>(parent.record.no);
    return *this;
}

Element& Element::with(Flags<IdFlag> flags) {
    record.flags.set(flags);
    return *this;
}

Element& Element::z(int depth) {
    // Depths 0 to 8 are stored as -4 to 4.
    record.group = static_cast<s8>(depth - 4);
    return *this;
}

Element& Element::anchor(IdAnchor point) {
    record.anchor = point;
    return *this;
}

Element& Element::color(COL tint) {
    record.color = tint;
    return *this;
}

Element& Element::uv(const UvRect& rect) {
    std::tie(record.uLeft, record.vTop, record.uRight, record.vBottom) =
        std::tie(rect.left, rect.top, rect.right, rect.bottom);
    return *this;
}

Element& Element::scale(f32 x, f32 y) {
    record.scaleX = x;
    record.scaleY = y;
    return *this;
}

Element& Element::turn(f32 angle) {
    record.rot = angle;
    return *this;
}

Element& Element::kind(IdKind elementKind) {
    record.kind = elementKind;
    return *this;
}

Element& Element::switchOn(IdFlag on, IdFlag loops, Repeat repeat) {
    record.flags.set(loops, repeat == Repeat::Loop);
    return with(on);
}

// `from` goes into the element's normal colour, so a later call of `color` changes the start of
// the track.
Element& Element::colorTrack(COL from, COL to, const Keys& keys, Repeat repeat) {
    record.color2 = to;
    putKeys(record.colorKeys, record.colorKeyCount, keys);
    return color(from).switchOn(IdFlag::ColorOn, IdFlag::ColorLoops, repeat);
}

Element& Element::pulse(COL from, COL to, s16 period) {
    // Ends on the value it began with, so the loop has no jump. The middle is rounded down: a
    // period of 15 peaks at frame 7.
    return colorTrack(from, to, {{0, 0}, {static_cast<s16>(period / 2), 1}, {period, 0}}, Repeat::Loop);
}

Element& Element::scaleTrack(const Keys& keys, Repeat repeat) {
    putKeys(record.scaleKeys, record.scaleKeyCount, keys);
    return switchOn(IdFlag::ScaleOn, IdFlag::ScaleLoops, repeat);
}

Element& Element::turnTrack(const Keys& keys, Repeat repeat) {
    putKeys(record.rotKeys, record.rotKeyCount, keys, 1.0f / 360);
    return switchOn(IdFlag::RotOn, IdFlag::RotLoops, repeat);
}

Element& Element::pathTrack(const std::vector<IdPoint>& points, IdPathMode mode, const Keys& keys, Repeat repeat) {
    // The two extra points take slots as well, which is why 14 is the most.
    require(points.size() >= 2 && points.size() + 2 <= std::size(record.pathPoints), "a path has 2 to 14 points");
    // The end points are doubled, since the outermost two only shape the curve.
    record.pathPointCount = static_cast<s16>(points.size() + 2);
    for (s32 i = 0; i < record.pathPointCount; ++i) {
        // The clamp repeats the ends: points A, B, C are stored as A, A, B, C, C.
        const IdPoint& point = points[std::clamp<s32>(i - 1, 0, static_cast<s32>(points.size()) - 1)];
        // The record holds points shifted by the screen centre, so a point of 0, 0 is stored as
        // the centre itself.
        record.pathPoints[i] = {point.x + kScreenCentreX, point.y + kScreenCentreY};
    }
    record.pathMode = mode;
    putKeys(record.posKeys, record.posKeyCount, keys);
    return switchOn(IdFlag::PathOn, IdFlag::PathLoops, repeat);
}

Element& Element::cellTrack(u8 columns, u8 rows, u8 wait, IdCellMode mode, Repeat repeat) {
    record.cellCols = columns;
    record.cellRows = rows;
    record.cellWait = wait;
    record.cellMode = mode;
    return switchOn(IdFlag::CellOn, IdFlag::CellLoops, repeat);
}

// The caller keeps the reference while it adds more elements, for example to pass it to `under`.
// The deque allows this, as growing at the end doesn't move its elements.
Element& ElementSet::add(f32 x, f32 y) {
    require(elements_.size() < kMaxElements, "too many elements in a layout");
    Element& element = elements_.emplace_back();
    // The number equals the element's place in the set, which `build` keeps.
    element.record.no = static_cast<u8>(elements_.size() - 1);
    element.record.x = x;
    element.record.y = y;
    element.record.squeezeX = 1;
    element.record.texRow = eIdData::System;
    // New elements start at the very back until `z` is called.
    return element.z(0);
}

Element& ElementSet::pivot(f32 x, f32 y) {
    return add(x, y).with(IdFlag::DisplayOff);
}

Element& ElementSet::sprite(TextureRef texture, f32 x, f32 y, f32 width, f32 height) {
    Element& element = add(x, y);
    element.record.texRow = texture.slot;
    // The record counts textures from 0, so entry 1 becomes 0. An entry of 0 would wrap to 255.
    element.record.texNo = static_cast<u8>(texture.entry - 1);
    element.record.sizeX = width;
    element.record.sizeY = height;
    return element;
}

Element& ElementSet::number(s8 digits, f32 x, f32 y, f32 digitWidth, f32 height) {
    // The size covers the whole number: 3 digits of width 10 make 30. The empty reference stands
    // for the first texture of the system slot.
    Element& element = sprite({}, x, y, digitWidth * digits, height).kind(IdKind::Number);
    element.record.digits = digits;
    return element;
}

Element& ElementSet::text(f32 x, f32 y, f32 scale, u8 colorCode) {
    Element& element = add(x, y).kind(IdKind::Text).scale(scale, scale);
    // A text has no texture of its own, so this field carries its colour code.
    element.record.texNo = colorCode;
    return element;
}

Blob ElementSet::build() const {
    ByteWriter out;
    out.put(IdSetHeader{.count = static_cast<u32>(elements_.size())});
    for (const Element& element : elements_) {
        out.put(element.record);
    }
    return out.take();
}

Blob writeLayoutPackage(const LayoutPackage& package) {
    // Both tables bear the same tag, so only their order tells them apart: sets first, then
    // textures.
    return PackageWriter().add("TBL", writeTable(package.sets, 1)).add("TBL", writeTable(package.textures, 0)).build();
}

}  // namespace disc
