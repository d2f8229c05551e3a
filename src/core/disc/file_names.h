// How the disc's files are named. Header-only, since the disc tool names them the same way.
#pragma once

#include <array>
#include <cstdio>
#include <string_view>

#include "core/disc/file_table_format.h"
#include "core/sys.h"
#include "object/obj_id.h"

// A path that owns no host memory, so a sleeping task may hold it.
class DiscPath {
public:
    DiscPath() = default;

    template <typename... Args>
    explicit DiscPath(const char* format, Args... args) {
        std::snprintf(text_.data(), text_.size(), format, args...);
    }

    const char* c_str() const { return text_.data(); }
    operator std::string_view() const { return text_.data(); }

private:
    std::array<char, kMaxPathLength + 1> text_{};
};

inline constexpr char kCoreDatPath[] = "etc/core.dat";
inline constexpr char kCoreBinPath[] = "etc/core.bin";
inline constexpr char kRoomJumpTablePath[] = "etc/debugres/RoomJmpTbl.dat";
inline constexpr char kDebugFontPath[] = "/etc/moji8.tm2";
inline constexpr char kSecondDebugFontPath[] = "/etc/moji81.tm2";

// Empty for a value that is no language.
inline DiscPath LanguageFileName(Language language) {
    constexpr std::array<const char*, kLanguageCount> kCodes{"jpn", "usa", "eng", "fra", "ger", "ita", "spa", "kor"};
    const auto index = static_cast<u32>(language);
    return index < kCodes.size() ? DiscPath("etc/core_%s.bin", kCodes[index]) : DiscPath();
}

inline DiscPath RoomFileName(RoomId room, Language language) {
    const char* suffix = language == Language::Korean ? "_ko" : "";
    return DiscPath("st%x%s/r%x%02x.dat", StageOf(room), suffix, StageOf(room), room & 0xff);
}

inline DiscPath EventFileName(s32 eventNo) {
    return DiscPath("event/ev%02x.dat", eventNo);
}

inline constexpr u8 kToolStage = 15;

// The room whose module a room uses: the rooms of the extra games share one.
constexpr RoomId ModuleRoomOf(RoomId room) {
    constexpr RoomId kShared = 0x40;
    return (room >= kShared && room <= 0x45) || room == 0x4c || room == 0x4d ? kShared : room;
}

inline DiscPath RoomModuleFileName(RoomId room) {
    const char* folder = StageOf(room) == kToolStage ? "dlltool" : "dll";
    return DiscPath("%s/Release/r%x%02x.rel", folder, StageOf(room), ModuleRoomOf(room) & 0xff);
}

// Empty for a kind without data files.
inline DiscPath FileNameFromObjId(eObjId id) {
    constexpr std::array kPrefixes{"sc", "pl", "em", "om", "ol", "ef", "el"};
    const u32 kind = id >> 8;
    return kind < kPrefixes.size() ? DiscPath("%s/%s%02x.dat", kPrefixes[kind], kPrefixes[kind], id & 0xff)
                                   : DiscPath();
}
