/*
 * Turns the program's arguments into the shared settings() object. The options are registered
 * first, in two help groups; the parse then runs their callbacks, which write straight into the
 * settings or throw a validation error. The caller gets an exit code when the process should end,
 * and nothing when the run should go on. Default folders are filled in last, so help, version and
 * usage errors return before SDL is asked for a path.
 */
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "platform/host/input_script.h"
#include "platform/host/keyboard_map.h"
#include "platform/host/parse_number.h"
#include "platform/host/settings.h"
#include "platform/kernel/log.h"

namespace platform {

namespace {

constexpr int kExitUsage = 2;
constexpr u32 kMaxThreads = 64;

// In the order of the game's language index.
const std::vector<std::string> kLanguages{"ja", "en-US", "en", "fr", "de", "it", "es", "ko"};

template <typename T>
std::optional<T> parseHex(std::string_view text) {
    // The prefix is optional: 0x102 and 102 both give 258.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    return parseNumber<T>(text, 16);
}

// Always decimal: the parser's own conversion takes "010" for octal and "" for 0.
template <typename Target>
void addCount(CLI::App& app, const char* name, Target& target, u32 lowest, u32 highest, const char* help) {
    // This runs during app.parse, after addCount has returned. The name and the limits are
    // therefore copied, while the target is held by reference and must outlive the parse.
    const auto set = [=, &target](const std::string& text) {
        const std::optional<u32> count = parseNumber<u32>(text);
        if (!count || *count < lowest || *count > highest) {
            throw CLI::ValidationError(name, "'" + text + "' is not a number from " + std::to_string(lowest) + " to " +
                                                 std::to_string(highest));
        }
        target = *count;
    };
    app.add_option_function<std::string>(name, set, help)->type_name("N");
}

// An empty path, as from a script's unset variable, must not pass for the default.
void addPath(CLI::App& app, const char* name, const char* typeName, std::string& target, const char* help) {
    // A check answers with its error text, so returning an empty string accepts the path.
    app.add_option(name, target, help)->type_name(typeName)->check([](const std::string& path) {
        return path.empty() ? "the path is empty" : "";
    });
}

void setLanguage(const std::string& code) {
    // The option's membership check runs before this callback, so the search finds an entry: "en"
    // gives 2. An unknown code would give the list's size, which is no language.
    settings().language = static_cast<s32>(std::ranges::find(kLanguages, code) - kLanguages.begin());
}

void setRoom(const std::string& text) {
    settings().startRoom = parseHex<u16>(text);
    if (!settings().startRoom) {
        throw CLI::ValidationError("--room", "'" + text + "' is not a room number in hex, such as 102");
    }
}

void setDebugBits(const std::vector<std::string>& values) {
    for (const std::string& text : values) {
        // The word is a single digit before the colon, and at least one character must follow it.
        // "2:80" gives word 2 and mask 0x80. A digit such as f also parses as hex, and it is the
        // size test below that refuses it.
        const bool split = text.size() > 2 && text[1] == ':';
        const auto word = split ? parseHex<u32>(text.substr(0, 1)) : std::nullopt;
        const auto mask = split ? parseHex<u32>(text.substr(2)) : std::nullopt;
        if (!word || !mask || *word >= settings().debugBits.size()) {
            throw CLI::ValidationError("--debug-bits", "'" + text + "' is not WORD:HEXMASK with a word from 0 to 4");
        }
        // Masks for the same word add up: 0:1 and 0:4 together hold 5.
        settings().debugBits[*word] |= *mask;
    }
}

void setSoundTest(const std::vector<std::string>& folders) {
    // DIR may be left out, which can show as no value or as an empty one; both mean the current
    // folder.
    settings().soundTestDir = folders.empty() || folders.front().empty() ? "." : folders.front();
}

void addGameOptions(CLI::App& app, Settings& s) {
    // The defaults apply to options added after this line, so the group has to be set first.
    app.option_defaults()->group("Game");
    addPath(app, "--disc", "DIR", s.discDir, "The disc's folder (default: disc, beside this program)");
    addPath(app, "--save-dir", "DIR", s.saveDir, "Where saves go (default: your data folder)");
    // The type name already lists the codes in the help, so the check's own description is emptied
    // to keep them from appearing twice.
    app.add_option_function<std::string>("--language", setLanguage, "The language (default: en-US)")
        ->type_name("ja|en-US|en|fr|de|it|es|ko")
        ->check(CLI::IsMember(kLanguages).description(""));
    app.add_flag("--select-language", s.selectLanguage, "Start with the language and display screen");
    app.add_option_function<std::string>(
           "--video", [&s](const std::string& mode) { s.pal = mode == "pal"; }, "The video mode (default: ntsc)")
        ->type_name("ntsc|pal")
        ->check(CLI::IsMember({"ntsc", "pal"}).description(""));
    app.add_flag("--fullscreen", s.fullscreen, "Fill the screen (Alt+Enter switches)");
    app.add_option_function<std::string>("--room", setRoom, "Start a new game in this room at once")->type_name("HEX");
    app.add_option_function<std::vector<std::string>>("--sound-test", setSoundTest,
                                                      "Run the sound test, which browses DIR (default: .)")
        ->type_name("[DIR]")
        ->expected(0, 1);
    app.add_option_function<std::vector<std::string>>("--debug-bits", setDebugBits,
                                                      "Hold these bits of debug word 0 to 4 set")
        ->type_name("WORD:HEXMASK");
}

void addRunOptions(CLI::App& app, Settings& s) {
    app.option_defaults()->group("Scripted runs");
    app.add_flag("--headless", s.headless, "No window or devices; runs as fast as it can, the same way every time");
    // 0 is a valid count: the host compares the limit before it counts a frame, so the run ends as
    // its first frame begins.
    addCount(app, "--frames", s.frameLimit, 0, UINT32_MAX, "End after this many frames");
    addPath(app, "--input", "FILE", s.inputPath, "Work the controller from lines of FRAME BUTTONS [LX LY RX RY]");
    app.add_flag_callback(
        "--no-draw", [&s] { s.draw = false; }, "Walk the packets but rasterise nothing");
    addCount(app, "--threads", s.threads, 1, kMaxThreads, "Rasteriser threads (default: by the machine)");
    addPath(app, "--screenshot", "PNG", s.screenshotPath, "Save the last displayed frame");
    addPath(app, "--wav", "FILE", s.wavPath, "Record the sound");
    addPath(app, "--report", "JSON", s.reportPath, "Write the final state and the frame times");
}

// Takes ownership of a string that SDL allocated: the text is copied before the memory is freed. A
// null path, SDL's answer on failure, becomes the current folder.
std::string takeSdlPath(char* path) {
    const std::string text = path ? path : ".";
    SDL_free(path);
    return text;
}

void fillDefaults(Settings& s) {
    // Empty here means that the option was not given, since addPath refuses an empty value.
    if (s.discDir.empty()) {
        s.discDir = std::filesystem::path(takeSdlPath(SDL_GetBasePath())) / "disc";
    }
    if (s.saveDir.empty()) {
        // SDL creates this folder if it does not exist, so it is asked for only when no --save-dir
        // was given.
        s.saveDir = takeSdlPath(SDL_GetPrefPath("", "velnori"));
    }
}

}  // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Velnori, a close-combat action game.", "velnori");
    app.set_version_flag("--version", "velnori " VELNORI_VERSION);
    app.footer(std::string(kInputFileHelp) + "\n\n" + kKeyboardHelp);
    addGameOptions(app, settings());
    addRunOptions(app, settings());
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests for help or the version also arrive as exceptions. CLI::Success derives from
        // CLI::ParseError, so it has to be caught first, or --help would be logged as an error and
        // return 2.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        log("%s (see --help)", error.what());
        return kExitUsage;
    }
    fillDefaults(settings());
    return std::nullopt;
}

}  // namespace platform
