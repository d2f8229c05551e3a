// An input file: one line for each change of the controller, `FRAME BUTTONS [LX LY RX RY]`, held until the next.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "platform/pad/controller.h"

namespace platform {

inline constexpr char kInputFileHelp[] =
    "Input files:\n"
    "  Each line is held until the next, and # starts a comment. BUTTONS is - or names joined by +:\n"
    "  up down left right start select square cross circle triangle l1 l2 l3 r1 r2 r3\n"
    "  Sticks run from -127 to 127, up and right positive. For example: 120 cross+r1 0 127 0 0";

class InputScript {
public:
    // Answers "LINE: what is wrong", or nothing.
    std::optional<std::string> parse(std::istream& text);

    // Frames count from 0.
    ControllerInput at(u32 frame) const;

private:
    std::optional<std::string> parseLine(const std::string& line);

    std::map<u32, ControllerInput> changes_;
};

}  // namespace platform
