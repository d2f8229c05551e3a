// The flat screens of the mini-games are built from layout packages that the screen reads itself. `LayoutPackageFile`
// is such a package, held in the room heap and registered in the screen's slot; a `LayoutPanel` is one live element set
// of it with a `CustomIDWork` bound to each element id from 0 to N - 1. The screens own both, and release their panels
// in the reverse order of building, before the file.
#pragma once

#include <array>
#include <span>

#include "ui/layout/custom_id_work.h"
#include "ui/layout/id_base.h"

class LayoutPackageFile {
public:
    // Reads the package `name` of the current language into the room heap and registers it in `slot`, waiting for the
    // disc. False when it could not be read; then nothing is registered.
    bool load(const char* name, eIdData slot);
    // Clears the slot. The memory goes with the room heap unless `freeData` gives it back now.
    void release(bool freeData = false);

    explicit operator bool() const { return static_cast<bool>(data); }

    Bytes data;
    eIdData slot = eIdData::None;
};

class LayoutPanelBase {
public:
    void draw() { layout.trans(); }

    cIDBase layout;

protected:
    bool build(eIdData slot, eIdNo set, std::span<CustomIDWork> items);
    void move(std::span<CustomIDWork> items);
    void release(std::span<CustomIDWork> items);
};

template <std::size_t N>
class LayoutPanel : public LayoutPanelBase {
public:
    static constexpr s32 kCount = static_cast<s32>(N);

    // Builds the layout from element set `set` of the package in `slot`, starts its animation and binds the items.
    // False when the package has no such set; the items then write to the shared dummy element.
    bool build(eIdData slot, eIdNo set) { return LayoutPanelBase::build(slot, set, items); }
    // The items' own movements, then the layout's.
    void move() { LayoutPanelBase::move(items); }
    // Gives the elements back and unbinds the items.
    void release() { LayoutPanelBase::release(items); }

    // Items outside 0..N-1 are ignored.
    void show(s32 index, bool on) {
        if (index >= 0 && index < kCount) {
            items[index].SetDisp(on);
        }
    }
    void showRange(s32 first, s32 last, bool on) {
        for (s32 index = first; index <= last; ++index) {
            show(index, on);
        }
    }
    CustomIDWork& operator[](s32 index) { return items[static_cast<std::size_t>(index)]; }

    std::array<CustomIDWork, N> items{};
};
