/*
 * Builds one group of six movies for each language at compile time and looks entries up by
 * language and number. An Edition holds only what varies, and groupOf merges it with the shared
 * settings. The order of the entries in groupOf is the movie number, so it must not change on its
 * own.
 */
#include "sound/movie/movie_table.h"

#include "core/sys.h"

namespace {

using MovieGroup = std::array<MOVIE_TBL, kMovieCount>;

// Run makes these start at once, while kBonus lacks it and so stays paused until
// cMoviePlay::Resume.
constexpr Flags<MovieFlag> kAtOnce = MovieFlag::Draw | MovieFlag::Busy | MovieFlag::Run;
constexpr Flags<MovieFlag> kBonus = MovieFlag::Draw | MovieFlag::Busy | MovieFlag::Skippable;
constexpr u32 kStaffBps = 0x800000;

// What differs between the languages.
struct Edition {
    const char* staff = "movie/staff_us.sfd";
    const char* bonusStaff = "movie/staff_om.sfd";
    // This has no default, so each edition names its own.
    const char* publicity;
    const char* show = "movie/e3.sfd";
    u32 bonusStaffVolume = 110;
    u32 trailerVolume = 120;
};

// Fields left out keep the MOVIE_TBL defaults, so only the logo is 640 wide and the others are
// 512.
constexpr MovieGroup groupOf(const Edition& edition) {
    const auto trailer = [&](const char* name) {
        return MOVIE_TBL{.name = name, .stereoVolume = edition.trailerVolume, .surroundVolume = 90, .flags = kBonus};
    };
    return {{
        {.name = kLogoMoviePath,
         .width = 640,
         .stereoVolume = 127,
         .surroundVolume = 80,
         .flags = kAtOnce | MovieFlag::Skippable},
        {.name = edition.staff, .maxBps = kStaffBps, .stereoVolume = 127, .surroundVolume = 80, .flags = kAtOnce},
        {.name = edition.bonusStaff,
         .maxBps = kStaffBps,
         .stereoVolume = edition.bonusStaffVolume,
         .surroundVolume = 60,
         .flags = kBonus},
        trailer(edition.publicity),
        trailer("movie/order.sfd"),
        trailer(edition.show),
    }};
}

// Also the fallback for a language outside kGroups.
constexpr MovieGroup kDefaultGroup = groupOf({.staff = "movie/staff.sfd",
                                              .bonusStaff = "movie/staff.sfd",
                                              .publicity = "movie/public.sfd",
                                              .bonusStaffVolume = 80,
                                              .trailerVolume = 110});
constexpr MovieGroup kUsGroup =
    groupOf({.bonusStaff = "movie/staff_us.sfd", .publicity = "movie/public.sfd", .trailerVolume = 110});

// By Language.
constexpr std::array<MovieGroup, kLanguageCount> kGroups = {
    kDefaultGroup,
    kUsGroup,
    groupOf({.publicity = "movie/pub_en.sfd"}),
    groupOf({.publicity = "movie/pub_fr.sfd", .show = "movie/e3_fr.sfd"}),
    groupOf({.publicity = "movie/pub_ge.sfd", .show = "movie/e3_ge.sfd"}),
    groupOf({.publicity = "movie/pub_it.sfd", .show = "movie/e3_it.sfd"}),
    groupOf({.publicity = "movie/pub_sp.sfd", .show = "movie/e3_sp.sfd"}),
    kUsGroup,
};

}  // namespace

// The pointer refers to a constant table, so callers need not free it. Language index 3 with
// number 5 gives "movie/e3_fr.sfd" at stereo volume 120.
const MOVIE_TBL* MovieEntry(Language language, s32 number) {
    const auto index = static_cast<u32>(language);
    const MovieGroup& group = index < kGroups.size() ? kGroups[index] : kDefaultGroup;
    // The cast turns a negative number into a huge one, so a single comparison rejects both -1 and
    // 6.
    return static_cast<u32>(number) < group.size() ? &group[number] : nullptr;
}
