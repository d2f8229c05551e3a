// The text styles and list helpers that the pages share.
#pragma once

#include "base/types.h"
#include "ui/layout/id_base.h"

// Colour codes of a text element (its `texNo`).
inline constexpr u8 kNormalTextCode = 6;
inline constexpr u8 kGreyTextCode = 7;
inline constexpr u8 kSlotTextCode = 2;
inline constexpr u8 kSlotGreyTextCode = 3;
inline constexpr u8 kInUseTextCode = 13;

// Shortens a list's scroll bar to the share of `count` that `rows` show, and moves it down by how far `top` has come.
// The bar hangs from its top.
void PlaceScrollBar(cIDWork& bar, s32 rows, s32 count, s32 top);

// Gives a text and its shadow one message.
template <base::ScopedEnum Id>
void SetText(const cIDBase& layout, Id text, Id shadow, u16 message) {
    layout.element(text).messNo = message;
    layout.element(shadow).messNo = message;
}
