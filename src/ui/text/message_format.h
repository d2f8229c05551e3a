// Message banks ("MSD") and the 16-bit codes of their texts, shared by the game and the disc tool.
#pragma once

#include <string_view>

#include "ui/layout/layout_format.h"

// A message number holds the bank in bits 12 to 15 and the index below.
enum class MessBank : u8 { System, Room, Layout, Cockpit };
inline constexpr u32 kMessBankCount = 4;
inline constexpr u16 kNoMessage = 0xffff;

constexpr u16 MessNo(MessBank bank, u16 index) {
    return base::toNumber(bank) << 12 | index;
}

constexpr MessBank BankOf(u16 messNo) {
    return static_cast<MessBank>(messNo >> 12);
}

constexpr u16 MessIndexOf(u16 messNo) {
    return messNo & 0xfff;
}

struct MessBankHeader {
    u16 count = 0;
    u16 roomBase = 0;  // the index of a room's own first message
};

// One for each message, after the header. Offsets from the start of the bank.
struct MessBankEntry {
    u32 text = 0;
    u32 ruby = 0;  // 0 for none
};

// A ruby text is a list of {body position, reserved, length, codes}, ended by this position.
inline constexpr u16 kRubyEnd = 0xffff;
inline constexpr u32 kRubyHeaderWords = 3;

constexpr u32 RubyEntrySize(const u16* entry) {
    return kRubyHeaderWords + entry[2];
}

// Character codes below this are pictures of buttons.
enum class ButtonIcon : u16 {
    Circle,
    Cross,
    Triangle,
    Square,
    L1,
    R1,
    L2,
    R2,
    LeftStick,
    RightStick,
    Start,
    Select,
    UpDown,
    LeftRight
};
inline constexpr u16 kButtonIconCount = 14;

// Where each lies in the 4 x 4 cells of the system package's button texture.
struct IconCell {
    u8 column;
    u8 row;
};
inline constexpr IconCell kButtonIconCells[kButtonIconCount] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 1}, {0, 1}, {3, 1},
                                                                {1, 1}, {1, 2}, {0, 2}, {3, 2}, {2, 2}, {1, 3}, {0, 3}};

constexpr UvRect ButtonIconRect(ButtonIcon icon) {
    const IconCell cell = kButtonIconCells[base::toNumber(icon)];
    return {cell.column / 4.0f, cell.row / 4.0f, (cell.column + 1) / 4.0f, (cell.row + 1) / 4.0f};
}

// The high byte of a control code; its low four bits are its length in words. Parameters are named in order.
enum class MessCommand : u8 {
    End = 0x80,
    Speaker = 0x81,     // name
    FarSpeaker = 0x82,  // name; the voice has no position
    TextOnly = 0x83,    // placed by a layout element
    Balloon = 0x85,     // tail, x, y
    AutoPage = 0x87,    // the standard wait
    Spare88 = 0x88,
    Close = 0x89,
    NoFastTyping = 0x8a,
    Stamp = 0x8b,  // value
    Tag = 0x8c,    // value
    Mark = 0x8e,
    NoVoice = 0x8f,
    Chain = 0x90,   // message
    Number = 0x93,  // variable
    Insert = 0x94,
    LineBreak = 0xa0,
    Page = 0xa1,
    Speed = 0xa2,  // percent
    Button = 0xa3,
    Pause = 0xa4,  // frames
    Reopen = 0xa5,
    ChoiceAcross = 0xa6,  // first cursor
    ChoiceDown = 0xa7,    // first cursor
    ChoiceMark = 0xa8,    // index
    StandardPause = 0xa9,
    Hold = 0xaa,
    WaitForGo = 0xab,
    Param = 0xac,  // value
    Delay = 0xad,  // frames
    Scale = 0xb0,  // percent
    Color = 0xb2,  // high half, low half
    PlainColor = 0xb3,
    PaletteColor = 0xb6,  // column
    BoldOn = 0xb7,
    BoldOff = 0xb8,
    Sound = 0xd0,   // source, number
    Effect = 0xd1,  // two words of tag letters, number, owner's name
    CameraCut = 0xd2,
    SpareD3 = 0xd3,
    Music = 0xd4,  // request
    SpareD5 = 0xd5,
    SpareD6 = 0xd6,
    SpareD7 = 0xd7,
    SpareD8 = 0xd8,
    CameraKeep = 0xd9,
    Camera = 0xda,  // name
    SpareE0 = 0xe0,
    SpareE1 = 0xe1,
    SpareE2 = 0xe2,
    WaitCut = 0xe4,       // start cut, end cut
    WaitFrame = 0xe5,     // frame
    WaitCutFrame = 0xe7,  // start cut, start frame, end cut, end frame
    HoldToCut = 0xe8,
};

inline constexpr u16 kMessDefaultParam = 0xffff;  // of a balloon
inline constexpr u16 kMessCurrentCut = 255;

constexpr u16 ControlWord(MessCommand command, u16 length = 1) {
    return base::toNumber(command) << 8 | length;
}

// One code of a text that is known to reach its end code.
class MessCode {
public:
    explicit constexpr MessCode(const u16* at) : at_(at) {}

    constexpr u16 word() const { return *at_; }
    constexpr bool isControl() const { return *at_ & 0x8000; }
    constexpr u32 size() const { return isControl() ? *at_ & 0xf : 1; }
    constexpr const u16* next() const { return at_ + size(); }
    constexpr const u16* at() const { return at_; }
    constexpr void operator++() { at_ = next(); }

    // Below 0x80 for a character. A control code without a length could never be passed, so it ends the text.
    constexpr MessCommand command() const {
        return size() == 0 ? MessCommand::End : static_cast<MessCommand>(*at_ >> 8);
    }
    constexpr bool is(MessCommand other) const { return command() == other; }

    // Parameters count from 1; those that the code does not have are 0.
    constexpr u16 param(u32 number) const { return number < size() ? at_[number] : 0; }

    // The name stored from that parameter on. It ends with the code at the latest.
    std::string_view name(u32 number) const {
        if (number >= size()) {
            return {};
        }
        const std::string_view letters(reinterpret_cast<const char*>(at_ + number), (size() - number) * sizeof(u16));
        return letters.substr(0, letters.find('\0'));
    }

private:
    const u16* at_;
};
