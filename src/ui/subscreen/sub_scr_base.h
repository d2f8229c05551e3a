// `cSubScrBase`: one full-screen page of the sub-screen manager. It is a layout with the bytes through which the
// manager opens it and learns what the player asked for. The manager owns one of each page for the whole run; a page's
// files live in `SubScrHeap` while it is open.
#pragma once

#include <array>

#include "core/disc/dvd.h"
#include "core/input/pad_work.h"
#include "core/sys_flags.h"
#include "ui/cockpit/cockpit_layouts.h"
#include "ui/layout/id_base.h"

enum class eSubScrId : s32 {
    None = -1,
    Menu = 0,
    Waza = 1,
    KyrReel = 2,
    Map = 3,
    Option = 4,
    OptionT = 5,
    Bonus = 6,
    ShopMain = 7,
    ShopEntrance = 8,
};
inline constexpr s32 kSubScrCount = 9;

// What a page asks of the manager in `request`. Its own id means "stay", another page's id "go there".
namespace sub_scr_request {
inline constexpr s32 kCloseAll = -1;
inline constexpr s32 kBack = 10;
inline constexpr s32 kQuit = 11;
inline constexpr s32 kSave = 12;
inline constexpr s32 kLoad = 13;
inline constexpr s32 kMovie = 14;
}  // namespace sub_scr_request

constexpr s32 RequestOf(eSubScrId id) {
    return static_cast<s32>(id);
}

class cSubScrBase : public cIDBase {
public:
    virtual ~cSubScrBase() = default;

    virtual s32 reset();
    // Each page's own `open` and `close` call these first.
    virtual void open();
    virtual void close();
    virtual void move() {}
    virtual void control() {}
    virtual void trans() {}

    // Reads the page's layout file into `SubScrHeap` once, and waits for it. Absent when it could not be read.
    Bytes loadFile(const char* name);
    // Empties `SubScrHeap`: the layout package and whatever else the page put there.
    void releaseFile();

    // Registers the loaded file in its slot and builds this layout from `set`. False when either is missing, and the
    // page then never asks to stay, so that the manager closes the visit.
    bool bindFile(const LayoutFile& file, eIdNo set = 0);
    // Releases this layout, empties the slot and the heap.
    void unbindFile(const LayoutFile& file);

    Bytes idFile;
    eDvdId readId = eDvdId::None;
    u8 hold = 0;  // the manager passes over the page
    u8 hide = 0;  // the manager does not draw it
    std::array<u8, 4> step{};
    s32 request = sub_scr_request::kCloseAll;
    u8 param = 0;
    Flags<StopFlag> savedStop;
    Flags<HideFlag> savedDisp;

protected:
    static constexpr Flags<Key> kUpKeys = Key::Up | Key::LeftStickUp;
    static constexpr Flags<Key> kDownKeys = Key::Down | Key::LeftStickDown;
    static constexpr Flags<Key> kLeftKeys = Key::Left | Key::LeftStickLeft;
    static constexpr Flags<Key> kRightKeys = Key::Right | Key::LeftStickRight;
    static constexpr Flags<Key> kMenuKey = Key::Pause;
    static constexpr Flags<Key> kEraseKey = Key::Option;

    static bool pressed(Flags<Key> keys);
    static bool repeated(Flags<Key> keys);
    // The menu sounds of the core bank.
    static void sound(s16 number);
    // Shows the element `index` places after `first`, and hides the other `count` - 1.
    template <base::ScopedEnum Id>
    void showOnly(Id first, s32 count, s32 index) {
        ShowOnly(*this, base::toNumber(first), count, index);
    }
    static void ShowOnly(cIDBase& layout, s32 first, s32 count, s32 index);
};
