/*
 * Turns readable message text into 16-bit codes and packs many such texts into a bank.
 * encodeMessage walks the text once: a plain character becomes a glyph, a newline a control word,
 * and a brace group goes to encodeBraces, which looks for an icon name and then for a named code
 * whose argument forms drive putArgument. Whatever is malformed ends in an exception from require,
 * so a caller gets the whole result or none. writeMessageBank encodes one text for each index and
 * patches its offset into a table reserved ahead of the texts.
 */
#include "disc/formats/message_writer.h"

#include <sstream>
#include <stdexcept>

#include "disc/formats/font_writer.h"

namespace disc {

namespace {

using Codes = std::vector<u16>;
using enum MessCommand;

// Counted in 16-bit words with the control word included. A code with a single name therefore has
// 14 words for it, which is 27 letters and the closing zero.
constexpr std::size_t kLongestCode = 15;

// In `arguments`, n is a number, d a number that may be left out, w a number of two words, t four letters and s a name.
struct NamedCode {
    std::string_view name;
    MessCommand command;
    std::string_view arguments{};
};

// The length of the argument string decides how many words encodeBraces reads: "tns" takes four
// letters, a number and a name. Icon names are looked up first, so an entry that shared a name
// with an icon would never be reached.
constexpr NamedCode kNamedCodes[] = {
    {"speaker", Speaker, "s"},
    {"far-speaker", FarSpeaker, "s"},
    {"text-only", TextOnly},
    {"balloon", Balloon, "ddd"},
    {"auto-page", AutoPage, "n"},
    {"close", Close},
    {"no-fast", NoFastTyping},
    {"stamp", Stamp, "n"},
    {"tag", Tag, "n"},
    {"mark", Mark},
    {"no-voice", NoVoice},
    {"chain", Chain, "n"},
    {"number", Number, "n"},
    {"insert", Insert},
    {"page", Page},
    {"speed", Speed, "n"},
    {"button", Button},
    {"pause", Pause, "n"},
    {"reopen", Reopen},
    {"choice-across", ChoiceAcross, "n"},
    {"choice-down", ChoiceDown, "n"},
    {"option", ChoiceMark, "n"},
    {"standard-pause", StandardPause},
    {"hold", Hold},
    {"wait-go", WaitForGo},
    {"param", Param, "n"},
    {"delay", Delay, "n"},
    {"scale", Scale, "n"},
    {"color", Color, "w"},
    {"plain", PlainColor},
    {"palette", PaletteColor, "n"},
    {"bold", BoldOn},
    {"/bold", BoldOff},
    {"sound", Sound, "nn"},
    {"effect", Effect, "tns"},
    {"camera-cut", CameraCut},
    {"music", Music, "n"},
    {"camera-keep", CameraKeep},
    {"camera", Camera, "s"},
    {"wait-cut", WaitCut, "nn"},
    {"wait-frame", WaitFrame, "n"},
    {"wait-cut-frame", WaitCutFrame, "nnnn"},
    {"hold-to-cut", HoldToCut},
};

// In the order of ButtonIcon.
constexpr std::string_view kIconNames[kButtonIconCount] = {"circle", "cross",  "triangle", "square",     "l1",
                                                           "r1",     "l2",     "r2",       "left-stick", "right-stick",
                                                           "start",  "select", "up-down",  "left-right"};

void require(bool condition, std::string_view text) {
    if (!condition) {
        throw std::invalid_argument("bad message text: " + std::string(text));
    }
}

// Packs two letters into each word, the first in the low byte, and pads with zeros. The size must
// be even. The name "pl00" needs 5 bytes with its closing zero, is given 6, and becomes 0x6c70,
// 0x3030, 0.
void putLetters(Codes& code, std::string letters, std::size_t size) {
    letters.resize(size);
    for (std::size_t i = 0; i < size; i += 2) {
        code.push_back(static_cast<u16>(static_cast<u8>(letters[i]) | static_cast<u8>(letters[i + 1]) << 8));
    }
}

// False when the argument is not of that form.
bool putArgument(Codes& code, char form, const std::string& argument) {
    if (form == 's' || form == 't') {
        putLetters(code, argument, form == 't' ? 4 : base::alignUp<std::size_t>(argument.size() + 1, 2));
        return true;
    }
    // A missing argument arrives here as an empty word. Arguments go by position, so only the last
    // ones can be left out: "{balloon 1}" stores 1 and two defaults.
    if (argument.empty()) {
        code.push_back(kMessDefaultParam);
        return form == 'd';
    }
    char* end = nullptr;
    // The base is chosen here so that a leading zero does not mean octal: "010" is ten. A negative
    // or huge number comes back with high bits set and fails the range check below.
    const u64 number = std::strtoull(argument.c_str(), &end, argument.starts_with("0x") ? 16 : 10);
    if (form == 'w') {
        // The high word goes first: 0x12345678 is stored as 0x1234, 0x5678.
        code.push_back(static_cast<u16>(number >> 16));
    }
    code.push_back(static_cast<u16>(number));
    // Refuses trailing letters, as in "12x", and numbers too wide for their form, such as 65536 in
    // one word. The words already added do not matter then, because the caller throws.
    return *end == 0 && number >> (form == 'w' ? 32 : 16) == 0;
}

Codes encodeBraces(std::string_view inside) {
    std::istringstream words{std::string(inside)};
    const auto nextWord = [&words] {
        std::string word;
        words >> word;
        return word;
    };
    const std::string name = nextWord();
    if (const auto* icon = std::ranges::find(kIconNames, name); icon != std::end(kIconNames)) {
        // An icon is a single code, its index in the table: "triangle" gives 2.
        return {static_cast<u16>(icon - kIconNames)};
    }
    const auto* named = std::ranges::find(kNamedCodes, name, &NamedCode::name);
    require(named != std::end(kNamedCodes), inside);

    // The first word is held back for the control word, which contains the length of the whole
    // code and can only be made after the arguments. "{number 0}" has length 2.
    Codes code(1);
    for (const char form : named->arguments) {
        require(putArgument(code, form, nextWord()), inside);
    }
    // A word left over means too many arguments, as in "{pause 10 20}".
    require(nextWord().empty() && code.size() <= kLongestCode, inside);
    code[0] = ControlWord(named->command, static_cast<u16>(code.size()));
    return code;
}

}  // namespace

std::vector<u16> encodeMessage(std::string_view text) {
    Codes codes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '\n') {
            // A line takes its height from its characters.
            if (at == 0 || text[at - 1] == '\n') {
                // An empty line gets a space, so "a\n\nb" becomes a, break, space, break, b.
                codes.push_back(glyphOf(' '));
            }
            codes.push_back(ControlWord(LineBreak));
        } else if (character == '{' && !text.substr(at).starts_with("{{")) {
            const std::size_t end = text.find('}', at);
            require(end != std::string_view::npos, text);
            std::ranges::copy(encodeBraces(text.substr(at + 1, end - at - 1)), std::back_inserter(codes));
            // Stops on the closing brace, and the loop's own step moves past it.
            at = end;
        } else {
            require(character >= kFirstFontCharacter && character <= kLastFontCharacter, text);
            codes.push_back(glyphOf(character));
            // Skips the second brace of "{{", which has just produced one glyph.
            at += character == '{' ? 1 : 0;
        }
    }
    codes.push_back(ControlWord(End));
    return codes;
}

Blob writeMessageBank(const MessageTexts& texts, u16 roomBase) {
    std::vector<std::string_view> byIndex;
    for (const auto& [messNo, text] : texts) {
        // Keys are sorted with their bank bits, so indices need not rise; the maximum keeps a
        // smaller one from shrinking the list. With texts at 0 and 3 there are four entries, and 1
        // and 2 hold just an end code.
        byIndex.resize(std::max<std::size_t>(byIndex.size(), MessIndexOf(messNo) + 1));
        byIndex[MessIndexOf(messNo)] = text;
    }
    ByteWriter out;
    out.put(MessBankHeader{.count = static_cast<u16>(byIndex.size()), .roomBase = roomBase});
    u32 entry = out.putZeros(static_cast<u32>(byIndex.size() * sizeof(MessBankEntry)));
    for (const std::string_view text : byIndex) {
        // The text is appended first, and the offset where it begins then fills the reserved
        // entry.
        out.patch(entry, MessBankEntry{.text = out.putAll(encodeMessage(text))});
        entry += sizeof(MessBankEntry);
    }
    return out.take();
}

}  // namespace disc
