/*
 * Reads a script of controller states and finds the one in force at a given frame. Parsing stores
 * the states in changes_ by frame, and a state holds until the next change. The first bad line
 * ends the parse with a message that begins with its line number; the lines before it stay stored.
 */
#include "platform/host/input_script.h"

#include <iterator>
#include <sstream>
#include <vector>

#include "platform/host/parse_number.h"

namespace platform {

namespace {

const std::map<std::string_view, Button> kButtonNames{
    {"up", Button::Up},         {"down", Button::Down},
    {"left", Button::Left},     {"right", Button::Right},
    {"start", Button::Start},   {"select", Button::Select},
    {"square", Button::Square}, {"cross", Button::Cross},
    {"circle", Button::Circle}, {"triangle", Button::Triangle},
    {"l1", Button::L1},         {"l2", Button::L2},
    {"l3", Button::L3},         {"r1", Button::R1},
    {"r2", Button::R2},         {"r3", Button::R3},
};

// In the order of the script's LX LY RX RY fields.
constexpr std::array kAxes{&ControllerInput::leftX, &ControllerInput::leftY, &ControllerInput::rightX,
                           &ControllerInput::rightY};

std::optional<Flags<Button>> parseButtons(const std::string& text) {
    Flags<Button> buttons;
    // The added '+' makes a trailing one visible: "up+" becomes "up++", which yields an empty name
    // and is refused. Without it getline would drop the empty end and accept the text.
    std::istringstream names(text == "-" ? "" : text + '+');
    for (std::string name; std::getline(names, name, '+');) {
        const auto found = kButtonNames.find(name);
        if (found == kButtonNames.end()) {
            return std::nullopt;
        }
        buttons.set(found->second);
    }
    return buttons;
}

}  // namespace

std::optional<std::string> InputScript::parse(std::istream& text) {
    std::string line;
    for (u32 number = 1; std::getline(text, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        if (const auto problem = parseLine(line.substr(0, line.find('#')))) {
            return std::to_string(number) + ": " + *problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> InputScript::parseLine(const std::string& line) {
    std::istringstream stream(line);
    const std::vector<std::string> fields{std::istream_iterator<std::string>(stream), {}};
    if (fields.empty()) {
        return std::nullopt;
    }
    if (fields.size() != 2 && fields.size() != 2 + kAxes.size()) {
        return "expected FRAME BUTTONS [LX LY RX RY]";
    }
    const auto frame = parseNumber<u32>(fields[0]);
    if (!frame) {
        return "'" + fields[0] + "' is not a frame number";
    }
    // An equal frame is allowed, and the later line then replaces the earlier one.
    if (!changes_.empty() && *frame < changes_.rbegin()->first) {
        return "frame " + fields[0] + " comes before the frame of the line above";
    }
    const auto buttons = parseButtons(fields[1]);
    if (!buttons) {
        return "'" + fields[1] + "' is not '-' or button names joined by '+'";
    }
    ControllerInput input{.buttons = *buttons};
    for (std::size_t index = 2; index < fields.size(); ++index) {
        const auto tilt = parseNumber<s8>(fields[index]);
        // An s8 reaches -128, one step beyond full tilt, so the lower end needs its own test.
        if (!tilt || *tilt < -kFullTilt) {
            return "'" + fields[index] + "' is not a stick value from -127 to 127";
        }
        input.*kAxes[index - 2] = *tilt;
    }
    changes_[*frame] = input;
    return std::nullopt;
}

ControllerInput InputScript::at(u32 frame) const {
    // With changes at 10 and 20, frame 15 finds 20 and steps back to 10, and frame 20 gets its own
    // change. Frame 5 has nothing before it and gets a neutral controller.
    const auto next = changes_.upper_bound(frame);
    return next == changes_.begin() ? ControllerInput() : std::prev(next)->second;
}

}  // namespace platform
