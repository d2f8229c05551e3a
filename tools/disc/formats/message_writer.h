// Writes message banks from readable text. A newline breaks the line, and braces hold a control code or a button icon
// ("{{" is a brace). Numbers are decimal or 0x hexadecimal; any other argument is a name.
//
//     "{speaker pl00}Locked. It takes {number 0} keys.{button}"
//     "{choice-down 0}Force it?\n{option 0}Yes\n{option 1}No{button}"
//     "{balloon 1 200 120}Over here!{button}{page}Come on.{button}"
//
// The codes that set a window up come first on their page. Without a wait, such as {button}, a window closes as soon as
// it has been typed. A balloon's frame covers button icons. docs/formats.md lists all names. Bad text throws
// std::invalid_argument.
#pragma once

#include <map>
#include <string>

#include "disc/formats/byte_writer.h"

namespace disc {

// With the end code.
std::vector<u16> encodeMessage(std::string_view text);

// Texts by message index; a bank's bits in the key are ignored, and the indices in between are empty.
using MessageTexts = std::map<u16, std::string>;

Blob writeMessageBank(const MessageTexts& texts, u16 roomBase = 0);

}  // namespace disc
