// The text styles and helpers that the pages share.
#pragma once

#include "base/types.h"
#include "ui/layout/id_base.h"

// Colour codes of a text element (its `texNo`).
inline constexpr u8 kNormalTextCode = 6;
inline constexpr u8 kGreyTextCode = 7;
inline constexpr u8 kSlotTextCode = 2;
inline constexpr u8 kSlotGreyTextCode = 3;
inline constexpr u8 kInUseTextCode = 13;

// Gives a text and its shadow one message.
template <base::ScopedEnum Id>
void SetText(const cIDBase& layout, Id text, Id shadow, u16 message) {
    layout.element(text).messNo = message;
    layout.element(shadow).messNo = message;
}
