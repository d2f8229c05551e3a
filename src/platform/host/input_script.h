// An input file: one line for each change of the controller, `FRAME BUTTONS [LX LY RX RY]`, held until the next.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "platform/pad/controller.h"

namespace platform {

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
