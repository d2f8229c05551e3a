#include <SDL.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

#include "platform/host/keyboard_map.h"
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
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

void setLanguage(const std::string& code) {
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
        const bool split = text.size() > 2 && text[1] == ':';
        const auto word = split ? parseHex<u32>(text.substr(0, 1)) : std::nullopt;
        const auto mask = split ? parseHex<u32>(text.substr(2)) : std::nullopt;
        if (!word || !mask || *word >= settings().debugBits.size()) {
            throw CLI::ValidationError("--debug-bits", "'" + text + "' is not WORD:HEXMASK with a word from 0 to 4");
        }
        settings().debugBits[*word] |= *mask;
    }
}

void setSoundTest(const std::vector<std::string>& folders) {
    settings().soundTestDir = folders.empty() || folders.front().empty() ? "." : folders.front();
}

void addGameOptions(CLI::App& app, Settings& s) {
    app.option_defaults()->group("Game");
    app.add_option("--disc", s.discDir, "The disc's folder (default: disc, beside this program)")->type_name("DIR");
    app.add_option("--save-dir", s.saveDir, "Where saves go (default: your data folder)")->type_name("DIR");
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
    app.add_option_function<u32>(
           "--frames", [&s](u32 count) { s.frameLimit = count; }, "End after this many frames")
        ->type_name("N");
    app.add_option("--input", s.inputPath, "Work the controller from lines of FRAME BUTTONS [LX LY RX RY]")
        ->type_name("FILE");
    app.add_flag_callback(
        "--no-draw", [&s] { s.draw = false; }, "Walk the packets but rasterise nothing");
    app.add_option("--threads", s.threads, "Rasteriser threads (default: by the machine)")
        ->type_name("N")
        ->check(CLI::Range(1u, kMaxThreads).description(""));
    app.add_option("--screenshot", s.screenshotPath, "Save the last displayed frame")->type_name("PNG");
    app.add_option("--wav", s.wavPath, "Record the sound")->type_name("FILE");
    app.add_option("--report", s.reportPath, "Write the final state and the frame times")->type_name("JSON");
}

std::string takeSdlPath(char* path) {
    const std::string text = path ? path : ".";
    SDL_free(path);
    return text;
}

void fillDefaults(Settings& s) {
    if (s.discDir.empty()) {
        s.discDir = std::filesystem::path(takeSdlPath(SDL_GetBasePath())) / "disc";
    }
    if (s.saveDir.empty()) {
        s.saveDir = takeSdlPath(SDL_GetPrefPath("", "velnori"));
    }
}

}  // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Velnori, a close-combat action game.", "velnori");
    app.set_version_flag("--version", "velnori " VELNORI_VERSION);
    app.footer(kKeyboardHelp);
    addGameOptions(app, settings());
    addRunOptions(app, settings());
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        log("%s (see --help)", error.what());
        return kExitUsage;
    }
    fillDefaults(settings());
    return std::nullopt;
}

}  // namespace platform
