// The sample game as a player goes through it.
#include <sys/resource.h>

#include <fstream>
#include <future>

#include "casino_doors.h"
#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "disc/sample/rooms/places.h"
#include "enemy/em_base.h"
#include "enemy/em_manage.h"
#include "enemy/figure/emad.h"
#include "game/game_report.h"
#include "minigame/arena/coliseum_record.h"
#include "minigame/casino_work.h"
#include "minigame/dog_race/dog_race_screens.h"
#include "object/model/model_format.h"
#include "platform/gfx/device.h"
#include "platform/host/input_script.h"
#include "platform/host/settings.h"
#include "platform/kernel/sanitizer.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "player/player_place.h"
#include "render/camera/camera.h"
#include "roomobj/om_door.h"
#include "roomobj/om_door2.h"
#include "roomobj/om_glass.h"
#include "roomobj/om_scrfix.h"
#include "roomobj/scenery/crusher.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/fire_spitter.h"
#include "roomobj/scenery/guarded_gate.h"
#include "roomobj/scenery/lift.h"
#include "roomobj/scenery/reward_pot.h"
#include "roomobj/scenery/swing_door.h"
#include "roomobj/scenery/treasure_box.h"
#include "roomobj/stage/beam.h"
#include "roomobj/stage/platform.h"
#include "rooms/r000.h"
#include "rooms/r005.h"
#include "rooms/r102.h"
#include "rooms/r104.h"
#include "rooms/r105.h"
#include "rooms/r106.h"
#include "rooms/r200.h"
#include "rooms/roster_cues.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/prompt/action_types.h"
#include "scenario/room_table.h"
#include "scenario/save/save_manager.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "support/picture.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/layout/id_manager.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/message.h"

namespace {

constexpr u32 kWalkthroughFrames = 3050;

std::string inputFile(const char* name) {
    std::ostringstream text;
    text << std::ifstream(buildFolder() / name).rdbuf();
    return text.str();
}

std::string walkthrough() {
    return inputFile("walkthrough.input");
}

// The later chapters start from the title by loading what the first one saves at the shrine, made once by a process
// of its own. Only the process that plays the game asks for it.
const std::filesystem::path& shrineSave() {
    static const TempDir folder;
    static const bool made = [] {
        const ProgramRun run = runProgram({.frames = 2000, .input = walkthrough(), .saveDir = folder / "saves"});
        return run.exitCode == 0 && std::filesystem::exists(folder / "saves" / "slot1.sav");
    }();
    EXPECT_TRUE(made) << "the first chapter saved nothing";
    static const std::filesystem::path saves = folder / "saves";
    return saves;
}

// Of the picture, in that part of the screen (as fractions of its size), the share of pixels that pass.
f32 shareOf(bool (*test)(int red, int green, int blue), f32 left = 0, f32 top = 0, f32 right = 1, f32 bottom = 1) {
    const Picture picture = shownPicture();
    constexpr int kSteps = 40;
    int passed = 0;
    for (int i = 0; i < kSteps * kSteps; ++i) {
        const u32 pixel = picture.at(base::toInt(picture.width * base::lerp(left, right, f32(i % kSteps) / kSteps)),
                                     base::toInt(picture.height * base::lerp(top, bottom, f32(i / kSteps) / kSteps)));
        passed += test(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff);
    }
    return static_cast<f32>(passed) / (kSteps * kSteps);
}

// clang-format off
bool isGold(int r, int g, int b) { return r > 200 && g > 130 && b < g - 20; }
bool isTeal(int r, int g, int b) { return g > 2 * r && b > 2 * r && b > 50; }
bool isGreen(int r, int g, int b) { return g > r + 20 && g > b + 30; }
bool isFiery(int r, int g, int b) { return r > 200 && r > g && b < 110; }
bool isDark(int r, int g, int b) { return r + g + b < 150; }
bool isHitBurst(int r, int g, int b) { return r > 200 && g > 100 && b > 100 && g < r - 40 && b < r - 40; }
// clang-format on

f32 lifeBar() {
    return shareOf(isGreen, 0.17f, 0.895f, 0.38f, 0.905f);
}

// `life` is the least share of the life bar that is left; `coat` the least share of the middle that his coat fills. A
// room with dark walls, such as the slot room, allows more dark pixels.
void expectPlayPicture(f32 life = 0.7f, f32 coat = 0.4f, f32 darkAtMost = 0.3f) {
    EXPECT_GT(shareOf(isTeal, 0.45f, 0.45f, 0.55f, 0.7f), coat) << "the hero's coat";
    EXPECT_GT(lifeBar(), life);
    EXPECT_LT(shareOf(isDark), darkAtMost);
}

const cEmBase& champion() {
    return *g_EmManage.GetEm(street::kChampion);
}

bool scenePlays() {
    return Sys.eventFlags.has(EventFlag::Scene);
}

struct Stop {
    u32 frame;
    const char* name;
    void (*check)();
};

const Stop kStops[] = {
    {90, "movie", [] { EXPECT_GT(shareOf(isFiery, 0.4f, 0.25f, 0.6f, 0.4f), 0.5f) << "the setting sun"; }},
    {250, "title",
     [] {
         EXPECT_EQ(Sys.currentRoom, kStartRoom);
         EXPECT_GT(shareOf(isGold, 0.15f, 0.17f, 0.85f, 0.3f), 0.3f) << "the logo";
     }},
    {410, "yard",
     [] {
         ASSERT_EQ(Sys.currentRoom, kFirstRoom);
         expectPlayPicture();
         EXPECT_GT(shareOf(isGreen, 0.8f, 0.7f, 1, 0.85f), 0.8f) << "the lawn";
         EXPECT_GT(shareOf(isDark, 0.06f, 0.08f, 0.6f, 0.25f), 0.5f) << "the card with the controls";
     }},
    {710, "street",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         expectPlayPicture();
         EXPECT_EQ(champion().vital, champion().vitalMax);
         EXPECT_FALSE(g_EmManage.GetEm(street::kLatecomer));
     }},
    {1000, "fight", [] { EXPECT_LT(champion().vital, champion().vitalMax * 3 / 4); }},
    {1400, "scene",
     [] {
         EXPECT_TRUE(scenePlays());
         EXPECT_GT(shareOf(isFiery, 0.3f, 0.45f, 0.7f, 0.75f), 0.05f) << "the bonfire";
         EXPECT_LT(lifeBar(), 0.1f);
     }},
    {1670, "square",
     [] {
         EXPECT_FALSE(scenePlays());
         EXPECT_TRUE(g_EmManage.GetEm(street::kLatecomer));
         expectPlayPicture();
     }},
    {1835, "shrine", [] { EXPECT_GT(kelVu0LengthAB(pCamWork->position, *Getplayer()->pos), 7) << "the area camera"; }},
    {1985, "saved",
     [] {
         EXPECT_TRUE(Sys.saveFlags.has(SaveFlag::MenuOpen));
         EXPECT_TRUE(std::filesystem::exists(platform::settings().saveDir + "/slot1.sav"));
         EXPECT_GT(shareOf(isDark), 0.5f);
     }},
    {2350, "burnt",
     [] {
         EXPECT_EQ(Getplayer()->vital, 25);
         EXPECT_LT(lifeBar(), 0.4f);
     }},
    {2890, "game_over", [] { EXPECT_TRUE(Sys.gameFlags.has(GameFlag::GameOver)); }},
    {kWalkthroughFrames, "continued",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         EXPECT_FALSE(Sys.gameFlags.has(GameFlag::GameOver));
         EXPECT_EQ(Getplayer()->vital, 100);
         expectPlayPicture();
     }},
};

// A chapter: its input from power-on, its stops, and the chapters that go as it does up to a frame of its course and
// then their own way. A chapter's stops lie at or after the frame where it leaves the one it branches from.
struct Course;

struct Branch {
    u32 frame;  // the inputs agree before it
    const Course& course;
};

struct Course {
    std::string (*input)();
    std::span<const Stop> stops;
    std::span<const Branch> branches = {};
    bool savesApart = false;  // it saves, into a copy of the saves that the chapter it leaves does not see
};

// With VELNORI_WAV_DIR set, each chapter is played again by the program, which records its sound there as
// NAME.wav, NAME being its last stop's; NAME.rooms lists the frames at which it entered each room, and its last.
struct Recording {
    std::filesystem::path saves;  // as they were at power-on
    std::vector<std::pair<u32, RoomId>> rooms;

    void note(u32 frame) {
        if (rooms.empty() || rooms.back().second != Sys.currentRoom) {
            rooms.emplace_back(frame, Sys.currentRoom);
        }
    }
    void make(const Course& course, const char* name) const;
};

Recording recording;

const char* recordingFolder() {
    return std::getenv("VELNORI_WAV_DIR");
}

// The graphics device takes nearly all of a drawn frame's time, and a stop looks only at the picture that it ends on:
// the frames before it are drawn, and no others, which gives every stop the picture that drawing them all gives.
constexpr u32 kFramesDrawnBeforeAPicture = 3;

// Plays the course on from `frame`, and at each stop saves the picture and runs the stop's checks. A branch goes on in
// a copy of the process, from the game as it stands there.
void follow(WholeGame& game, const Course& course, u32 frame) {
    std::istringstream text(course.input());
    platform::InputScript script;
    ASSERT_EQ(script.parse(text), std::nullopt);
    if (course.savesApart) {
        const std::filesystem::path saves = platform::settings().saveDir;
        const std::filesystem::path copy = saves.parent_path() / "saves-apart";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(saves, copy);
        platform::settings().saveDir = copy;
    }
    auto branch = course.branches.begin();
    for (const Stop& stop : course.stops) {
        for (; frame < stop.frame; ++frame) {
            if (branch != course.branches.end() && branch->frame == frame) {
                playApart([&] { follow(game, branch->course, frame); });
                ++branch;
            }
            // A branch may stop where it leaves.
            const u32 nextPicture = std::min(stop.frame, branch != course.branches.end() ? branch->frame : stop.frame);
            game.framesPerPicture = nextPicture - frame <= kFramesDrawnBeforeAPicture ? 1 : 0;
            game.hold(script.at(frame));
            game.run(1);
            recording.note(frame + 1);
        }
        SCOPED_TRACE(stop.name);
        savePicture(shownPicture(), std::string("walkthrough_") + stop.name);
        EXPECT_EQ(takeMissedSounds(), "")
            << "sounds that no loaded bank holds, in room " << std::hex << Sys.currentRoom;
        ASSERT_NO_FATAL_FAILURE(stop.check());
    }
    EXPECT_EQ(branch, course.branches.end()) << "a branch after the last stop";
    if (recordingFolder()) {
        recording.make(course, course.stops.back().name);
    }
}

void Recording::make(const Course& course, const char* name) const {
    const std::filesystem::path folder = recordingFolder();
    std::ofstream list(folder / (std::string(name) + ".rooms"));
    for (const auto& [frame, room] : rooms) {
        list << frame << ' ' << std::hex << room << std::dec << '\n';
    }
    list << course.stops.back().frame << " end\n";
    const TempDir copy;
    if (saves.empty()) {
        std::filesystem::create_directories(copy / "saves");
    } else {
        std::filesystem::copy(saves, copy / "saves");
    }
    const ProgramRun run = runProgram({.frames = course.stops.back().frame,
                                       .input = course.input(),
                                       .options = {"--wav", (folder / (std::string(name) + ".wav")).string()},
                                       .saveDir = copy / "saves"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// From power-on, with the saved games that the course may load.
void passEveryStop(const Course& course, const std::filesystem::path& (*saves)() = nullptr) {
    playWholeGame([&](WholeGame& game) {
        if (saves) {
            platform::settings().saveDir = saves();
            recording.saves = saves();
        }
        game.powerOn(sampleFiles(), true);
        follow(game, course, 0);
    });
}

// Two programs, drawing on one thread and on eight, end in the same state and picture.
void endTheSameOnAnyNumberOfThreads(const ProgramSetup& setup) {
    const auto play = [&](const char* threads) {
        ProgramSetup drawn = setup;
        drawn.options.insert(drawn.options.end(), {"--threads", threads});
        drawn.draw = true;
        return std::async(std::launch::async, runProgram, drawn);
    };
    auto onOne = play("1");
    const ProgramRun many = play("8").get();
    const ProgramRun one = onOne.get();
    ASSERT_EQ(one.exitCode, 0) << one.errors;
    ASSERT_EQ(many.exitCode, 0) << many.errors;
    EXPECT_EQ(one.errors, "");
    for (const char* key : {"stateHash", "pictureHash", "heaps", "hero"}) {
        EXPECT_EQ(one.report[key], many.report[key]) << key;
    }
}

TEST(Walkthrough, PassesEveryStop) {
    passEveryStop({walkthrough, kStops});
}

// The first chapter draws with every kind of primitive: the movie, the title's pages, the rooms, the fight's effects,
// the scene and the cockpit.
TEST(Walkthrough, EndsTheSameOnAnyNumberOfThreads) {
    endTheSameOnAnyNumberOfThreads({.frames = kWalkthroughFrames, .input = walkthrough()});
}

// The second chapter: from the shrine's save into the building, its back room and the back lot, where going on from
// the stage map leads into the works hall; then back through its door to the lot and through the sparring hall to the
// perch.
constexpr RoomId kBuilding = 0x105;
constexpr RoomId kBackRoom = 0x101;
constexpr RoomId kBackLot = 0x104;
constexpr RoomId kSparringHall = 0x103;
constexpr RoomId kPerch = 0x403;
constexpr u32 kBuildingFrames = 6599;

std::string buildingChapter() {
    return inputFile("walkthrough_building.input");
}

s32 livingEnemies() {
    s32 living = 0;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        living += enemy.vital > 0;
    }
    return living;
}

const Stop kBuildingStops[] = {
    {690, "loaded",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         EXPECT_EQ(Getplayer()->vital, 100);
         expectPlayPicture();
     }},
    {1620, "building",
     [] {
         ASSERT_EQ(Sys.currentRoom, kBuilding);
         expectPlayPicture();
     }},
    {1790, "weapon_taken", [] { EXPECT_TRUE(Getplayer()->heldWeapon) << "the club"; }},
    {1990, "weapon_thrown", [] { EXPECT_FALSE(Getplayer()->heldWeapon); }},
    {2270, "jar_lifted", [] { EXPECT_TRUE(Getplayer()->heldObject); }},
    {2360, "jar_thrown", [] { EXPECT_FALSE(Getplayer()->heldObject); }},
    {2540, "back_room",
     [] {
         ASSERT_EQ(Sys.currentRoom, kBackRoom);
         expectPlayPicture();
     }},
    {3240, "back_lot",
     [] {
         ASSERT_EQ(Sys.currentRoom, kBackLot);
         EXPECT_EQ(livingEnemies(), 1) << "the gang's first man";
     }},
    // With the boss beaten the first stage is cleared, and the map shows the way on.
    {5378, "stage_map",
     [] {
         ASSERT_EQ(Sys.currentRoom, kBackLot);
         EXPECT_TRUE(CoreSave.ckClearStage(1));
         EXPECT_EQ(SubScr->state, cSubScr::State::Run);
         EXPECT_EQ(SubScr->curId, RequestOf(eSubScrId::Map));
         const cEmBase* boss = g_EmManage.GetEm(backLot::kBoss);
         EXPECT_TRUE(!boss || boss->vital <= 0) << "the boss is beaten";
     }},
    {5538, "gang_down",
     [] {
         ASSERT_EQ(Sys.currentRoom, kBackLot);
         EXPECT_FALSE(Sys.eventFlags.has(EventFlag::SubScreenOpen)) << "the map has gone";
         EXPECT_EQ(livingEnemies(), 0);
         EXPECT_GT(Getplayer()->vital, 0);
     }},
    // Going on leads where the map says, through the works' door: not to wherever the last fight left him.
    {5575, "gone_on",
     [] {
         ASSERT_EQ(Sys.currentRoom, works::kHall);
         EXPECT_LT(Getplayer()->pos->z, -9) << "by the hall's door from the lot";
     }},
    {6085, "sparring_hall",
     [] {
         ASSERT_EQ(Sys.currentRoom, kSparringHall);
         expectPlayPicture();
     }},
    {kBuildingFrames, "perch",
     [] {
         ASSERT_EQ(Sys.currentRoom, kPerch);
         EXPECT_GT(Getplayer()->vital, 0);
         expectPlayPicture(0.7f, 0.3f);  // the perch's first comer stands close to him
     }},
};

// The recorded input only holds if a test steps the game through the course that the program takes: with the same
// state at the same frame, from the title's sounds, which must fall silent before the street loads, to the fights.
TEST(Walkthrough, TakesTheProgramsCourseInATestProcess) {
    constexpr u32 kInTheStreet = 500;
    playWholeGame([&](WholeGame& game) {
        const ProgramRun run =
            runProgram({.frames = kInTheStreet, .input = buildingChapter(), .saveDir = shrineSave()});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        std::istringstream text(buildingChapter());
        platform::InputScript script;
        ASSERT_EQ(script.parse(text), std::nullopt);
        platform::settings().saveDir = shrineSave();
        game.powerOn(sampleFiles());
        for (u32 frame = 0; frame < kInTheStreet; ++frame) {
            game.hold(script.at(frame));
            game.run(1);
        }
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(DescribeGame().stateHash));
        EXPECT_EQ(Sys.currentRoom, street::kRoom);
        EXPECT_EQ(run.report["stateHash"], std::string(hash));
    });
}

// The third chapter: from the shrine's save into the casino hall, a hand of blackjack in the card room, a spin in the
// slot room, a dog race at the hall's window, and a battle chosen at the arena desk, fought in its ring and won: a foe
// goes down, then the last, the prize is paid and the record of battles marks it, and the hero is back in the hall.
constexpr RoomId kCasinoHall = 0x000;
constexpr RoomId kCardRoom = 0x006;
constexpr RoomId kSlotRoom = 0x005;
constexpr RoomId kArenaRing = 0x04f;
constexpr u32 kInTheRing = 5148;
constexpr u16 kArenaBattle = 2;
constexpr u32 kCasinoFrames = 6800;
constexpr s32 kCoinsPerSpin = 3;
constexpr s32 kGoldPerCoin = 10;
constexpr f32 kSlotRoomDark = 0.5f;  // its plum walls

std::string casinoChapter() {
    return inputFile("walkthrough_casino.input");
}

bool isFelt(int r, int g, int b) {
    return g > r + 30 && g > b + 20;
}

bool shows(eIdData screen) {
    return IDSys->getLayoutAddr(screen, 1).size() > 0;
}

bool visiting() {
    return Sys.ticksPerFrame == 1;
}

// The gold before a game, for the stop after it.
s32 goldBefore = 0;

f32 groundDistance(const cVec& a, const cVec& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Within a body's length of the east wall's door that leads to the card room or the slot room, the door is drawn
// before him and its prompt shows.
constexpr f32 kDoorReach = 1.5f;
constexpr f32 kDoorWood = 0.4f;

void expectAtTheDoor(const disc::Stance& door) {
    ASSERT_EQ(Sys.currentRoom, kCasinoHall);
    EXPECT_LT(groundDistance(*Getplayer()->pos, door.pos), kDoorReach);
    EXPECT_TRUE(doorPromptShown());
    EXPECT_GT(woodAboveHim(shownPicture()), kDoorWood) << "the door is drawn before him";
}

const Stop kCasinoStops[] = {
    {1100, "casino_hall",
     [] {
         ASSERT_EQ(Sys.currentRoom, kCasinoHall);
         expectPlayPicture();
     }},
    {1501, "card_room_door", [] { expectAtTheDoor(disc::kHallToCardRoom); }},
    {1580, "card_room", [] { ASSERT_EQ(Sys.currentRoom, kCardRoom); }},
    {1850, "card_table", [] { EXPECT_GT(shareOf(isFelt, 0.1f, 0.2f, 0.9f, 0.7f), 0.8f) << "the table's felt"; }},
    {2420, "hand_played",
     [] {
         EXPECT_GT(shareOf(isFelt), 0.3f);
         EXPECT_LT(shareOf(isFelt, 0.05f, 0.2f, 0.5f, 0.8f), 0.8f) << "cards lie on the felt";
     }},
    {2880, "left_the_table",
     [] {
         ASSERT_EQ(Sys.currentRoom, kCasinoHall);
         expectPlayPicture();
     }},
    {2962, "slot_room_door", [] { expectAtTheDoor(disc::kHallToSlotRoom); }},
    {3052, "slot_room",
     [] {
         ASSERT_EQ(Sys.currentRoom, kSlotRoom);
         expectPlayPicture(0.7f, 0.4f, kSlotRoomDark);
     }},
    {3220, "slot_machine",
     [] {
         EXPECT_TRUE(visiting());
         EXPECT_TRUE(shows(eIdData::SlotMachine));
         EXPECT_LT(shareOf(isDark), 0.3f);
         goldBefore = CoreSave.getGold();
     }},
    {3568, "slot_spun",
     [] {
         EXPECT_TRUE(visiting());
         EXPECT_GE(CoreSave.getGold(), goldBefore - kCoinsPerSpin * kGoldPerCoin) << "three coins and a spin";
         EXPECT_EQ(CoreSave.getGold() % kGoldPerCoin, 0);
         EXPECT_LT(shareOf(isDark), 0.3f);
     }},
    {3669, "left_the_machine",
     [] {
         ASSERT_EQ(Sys.currentRoom, kSlotRoom);
         EXPECT_FALSE(visiting());
         expectPlayPicture(0.7f, 0.4f, kSlotRoomDark);
     }},
    {4068, "race_choice",
     [] {
         ASSERT_EQ(Sys.currentRoom, kCasinoHall);
         EXPECT_TRUE(shows(dog_race::kLayoutSlot));
         goldBefore = CoreSave.getGold();
     }},
    {4479, "race_run",
     [] {
         EXPECT_LT(CoreSave.getGold(), goldBefore) << "the bet is placed";
         EXPECT_EQ(g_Sce->softEventNest, 1);
         EXPECT_LT(shareOf(isDark), 0.3f);
     }},
    {4827, "race_over",
     [] {
         EXPECT_EQ(g_Sce->softEventNest, 0);
         EXPECT_FALSE(shows(dog_race::kLayoutSlot));
         EXPECT_EQ(CoreSave.getGold() % kGoldPerCoin, 0);
         expectPlayPicture();
     }},
    {4988, "arena_list", [] { EXPECT_TRUE(shows(eIdData::Arena)); }},
    {kInTheRing, "arena_ring",
     [] {
         ASSERT_EQ(Sys.currentRoom, kArenaRing);
         EXPECT_TRUE(CoreSave.ckArenaBattle());
         EXPECT_EQ(g_CasinoWork.battle.number, kArenaBattle) << "the list's second row";
         EXPECT_EQ(livingEnemies(), 4) << "the battle's four foes";
         goldBefore = CoreSave.getGold();
         EXPECT_LT(shareOf(isDark), 0.3f);
     }},
    {5300, "arena_foes",
     [] {
         ASSERT_EQ(Sys.currentRoom, kArenaRing);
         EXPECT_EQ(livingEnemies(), 4);
         EXPECT_LT(Getplayer()->vital, Getplayer()->vitalMax) << "they have come at him";
         EXPECT_GT(Getplayer()->vital, 0);
     }},
    {5520, "arena_foe_down",
     [] {
         ASSERT_EQ(Sys.currentRoom, kArenaRing);
         EXPECT_EQ(livingEnemies(), 3);
         EXPECT_FALSE(CoreSave.GetFightingRingClearFlag(kArenaBattle));
     }},
    {6560, "arena_won",
     [] {
         ASSERT_EQ(Sys.currentRoom, kArenaRing);
         EXPECT_EQ(livingEnemies(), 0);
         EXPECT_GT(Getplayer()->vital, 0);
         EXPECT_TRUE(CoreSave.GetFightingRingClearFlag(kArenaBattle)) << "the record of battles";
         EXPECT_GE(CoreSave.getGold(), goldBefore + ColiseumBattleTable()[kArenaBattle - 1].prize) << "the prize";
     }},
    {kCasinoFrames, "arena_left",
     [] {
         ASSERT_EQ(Sys.currentRoom, kCasinoHall);
         EXPECT_FALSE(CoreSave.ckArenaBattle());
         EXPECT_EQ(Getplayer()->vital, Getplayer()->vitalMax) << "his own status again";
         expectPlayPicture();
     }},
};

// The fourth chapter: from the shrine's save back to the yard, into the hall of figures and out again, through the
// yard's west door to the conjuring spot and back, and through its east door to the sand pit.
constexpr RoomId kFigureHall = 0x107;
constexpr RoomId kConjuringSpot = 0x608;
constexpr RoomId kSandPit = 0x700;
constexpr u32 kYardFrames = 2943;

std::string yardChapter() {
    return inputFile("walkthrough_yard.input");
}

// The lines of an input before that frame.
std::string linesBefore(const std::string& input, u32 frame) {
    std::istringstream lines(input);
    std::string before;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#' && std::stoul(line) < frame) {
            before += line + "\n";
        }
    }
    return before;
}

const Stop kYardStops[] = {
    {1745, "yard_again",
     [] {
         ASSERT_EQ(Sys.currentRoom, kFirstRoom);
         expectPlayPicture();
     }},
    {1960, "figure_hall",
     [] {
         ASSERT_EQ(Sys.currentRoom, kFigureHall);
         expectPlayPicture();
     }},
    {2165, "out_of_the_hall", [] { ASSERT_EQ(Sys.currentRoom, kFirstRoom); }},
    {2415, "conjuring_spot",
     [] {
         ASSERT_EQ(Sys.currentRoom, kConjuringSpot);
         expectPlayPicture();
     }},
    {2559, "yard_from_the_spot",
     [] {
         ASSERT_EQ(Sys.currentRoom, kFirstRoom);
         EXPECT_LT(Getplayer()->pos->x, -8) << "inside the west door";
         expectPlayPicture();
     }},
    {kYardFrames, "sand_pit",
     [] {
         ASSERT_EQ(Sys.currentRoom, kSandPit);
         // A swimmer may stand between the camera and the hero here, so the coat is not looked for.
         EXPECT_GT(lifeBar(), 0.7f);
         EXPECT_LT(shareOf(isDark), 0.3f);
         EXPECT_GT(livingEnemies(), 0) << "the swimmers";
     }},
};

// The sixth chapter goes as the second as far as he comes back to the back lot from the works hall, where going on
// from the stage map once the gang was down led him; there he lets his tension go and takes a red cup, and goes back
// into the works: through the hall's swinging door, which opens from the side he comes in by, past the guarded gate,
// which his fists beat open, and out to the yard behind it, where the lift brings two bystanders down.
constexpr u32 kBackInTheLot = 5805;  // where the second chapter goes on to the sparring hall
constexpr u32 kWorksFrames = 7387;

std::string worksChapter() {
    return linesBefore(buildingChapter(), kBackInTheLot) + inputFile("walkthrough_works.input");
}

// A room object by the key that the room's placements give it.
template <class T = cOmBase>
T* placed(const char* key) {
    return dynamic_cast<T*>(objbaseArray.SearchOM(PackName(key)));
}

const Stop kWorksStops[] = {
    {kBackInTheLot, "works_gang_down",
     [] {
         ASSERT_EQ(Sys.currentRoom, kBackLot);
         EXPECT_EQ(livingEnemies(), 0);
         EXPECT_GT(Getplayer()->vital, 0);
     }},
    {6257, "works_hall",
     [] {
         ASSERT_EQ(Sys.currentRoom, works::kHall);
         expectPlayPicture();
     }},
    {6317, "works_swinging_door_open",
     [] {
         const cOm4f* door = placed<cOm4f>(works::kSwingDoorKey);
         ASSERT_NE(door, nullptr);
         EXPECT_EQ(door->doorOpen, 1);
         EXPECT_LT(Getplayer()->pos->z, door->pos->z) << "opened from the side he came in by";
     }},
    {7077, "gate_beaten",
     [] {
         const cOm5a* gate = placed<cOm5a>(works::kGateKey);
         ASSERT_NE(gate, nullptr);
         EXPECT_EQ(gate->gateOpen, 1);
         EXPECT_GT(Getplayer()->vital, 0);
     }},
    {7217, "works_yard",
     [] {
         ASSERT_EQ(Sys.currentRoom, works::kYard);
         expectPlayPicture(0.2f);
     }},
    {kWorksFrames, "lift_riders",
     [] {
         ASSERT_EQ(Sys.currentRoom, works::kYard);
         EXPECT_EQ(livingEnemies(), 2) << "the lift's two bystanders";
         EXPECT_GT(Getplayer()->vital, 0);
         EXPECT_LT(shareOf(isDark), 0.3f);
     }},
};

// The fifth chapter goes as the sixth as far as the works yard, once the lift has brought its bystanders down, and on
// through the yard's east door into the owners' room, the last of the story's rooms.
constexpr RoomId kOwnersRoom = 0x201;
constexpr u32 kAfterTheLift = 7386;
constexpr u32 kOwnersFrames = 7583;

std::string ownersChapter() {
    return linesBefore(worksChapter(), kAfterTheLift) + inputFile("walkthrough_owners.input");
}

const Stop kOwnersStops[] = {
    {kOwnersFrames, "owners_room",
     [] {
         ASSERT_EQ(Sys.currentRoom, kOwnersRoom);
         // The final boss, across the room on his ring, shows whole above the hero, whom the room's camera, far back
         // and high, keeps low in the picture.
         EXPECT_GT(shareOf(isTeal, 0.46f, 0.78f, 0.54f, 0.88f), 0.3f) << "the hero's coat";
         EXPECT_GT(lifeBar(), 0.7f);
         EXPECT_LT(shareOf(isDark), 0.3f);
         EXPECT_EQ(livingEnemies(), 1) << "the final boss alone";
     }},
};

// The seventh chapter goes as the third as far as the slot machine, and on to the slot room's shrine, where the game is
// saved in the second slot. The eighth, from the title in a process of its own, loads that save and finds the hero at
// the shrine with what he had there: the money of the cards and the spin, and the hall's stake given.
constexpr u32 kLeftTheMachine = 3669;
constexpr u32 kSlotSaveFrames = 4052;
constexpr u32 kSlotLoadFrames = 700;

std::string slotSaveChapter() {
    return linesBefore(casinoChapter(), kLeftTheMachine) + inputFile("walkthrough_slot_save.input");
}

std::string slotLoadChapter() {
    return inputFile("walkthrough_slot_load.input");
}

CheckPointImage savedIn(const std::filesystem::path& slot) {
    CheckPointImage image{};
    std::ifstream(slot, std::ios::binary).read(reinterpret_cast<char*>(&image), sizeof image);
    return image;
}

const std::filesystem::path& slotRoomSave() {
    static const TempDir folder;
    static const bool made = [] {
        std::filesystem::copy(shrineSave(), folder / "saves");
        const ProgramRun run =
            runProgram({.frames = kSlotSaveFrames, .input = slotSaveChapter(), .saveDir = folder / "saves"});
        return run.exitCode == 0 && std::filesystem::exists(folder / "saves" / "slot2.sav");
    }();
    EXPECT_TRUE(made) << "the seventh chapter saved nothing";
    static const std::filesystem::path saves = folder / "saves";
    return saves;
}

f32 fromTheSlotRoomShrine() {
    return kelVu0LengthAB(*Getplayer()->pos, slot_room::kShrinePlace);
}

std::filesystem::path secondSlot() {
    return std::filesystem::path(platform::settings().saveDir) / "slot2.sav";
}

constexpr f32 kAtTheShrine = 1.7f;  // its prompt's reach

const Stop kSlotSaveStops[] = {
    {kLeftTheMachine, "left_the_machine_again",
     [] {
         ASSERT_EQ(Sys.currentRoom, kSlotRoom);
         goldBefore = CoreSave.getGold();
     }},
    {3900, "slot_room_shrine",
     [] {
         EXPECT_TRUE(Sys.saveFlags.has(SaveFlag::MenuOpen));
         EXPECT_LT(fromTheSlotRoomShrine(), kAtTheShrine);
         EXPECT_FALSE(std::filesystem::exists(secondSlot()));
     }},
    {3950, "slot_room_saved",
     [] {
         EXPECT_TRUE(std::filesystem::exists(secondSlot()));
         EXPECT_GT(shareOf(isDark), 0.5f) << "the card screen";
     }},
    {kSlotSaveFrames, "back_at_the_shrine",
     [] {
         ASSERT_EQ(Sys.currentRoom, kSlotRoom);
         EXPECT_FALSE(Sys.saveFlags.has(SaveFlag::MenuOpen));
         EXPECT_EQ(CoreSave.getGold(), goldBefore);
         expectPlayPicture(0.7f, 0.4f, kSlotRoomDark);
         const CheckPointImage saved = savedIn(secondSlot());
         EXPECT_EQ(saved.progress.checkPointRoom, kSlotRoom);
         EXPECT_EQ(saved.progress.gold, goldBefore);
     }},
};

const Stop kSlotLoadStops[] = {
    {kSlotLoadFrames, "loaded_at_the_slot_room_shrine",
     [] {
         ASSERT_EQ(Sys.currentRoom, kSlotRoom);
         const CheckPointImage saved = savedIn(secondSlot());
         const cVec& at = *Getplayer()->pos;
         EXPECT_NEAR(at.x, saved.player.position[0], 0.01f);
         EXPECT_NEAR(at.z, saved.player.position[2], 0.01f);
         EXPECT_LT(fromTheSlotRoomShrine(), kAtTheShrine);
         EXPECT_EQ(CoreSave.getGold(), saved.progress.gold);
         EXPECT_NE(CoreSave.getGold(), savedIn(shrineSave() / "slot1.sav").progress.gold) << "won since the street";
         EXPECT_TRUE(CoreSave.ckProgressFlag(casino_hall::kStakeGiven)) << "given in the hall, not entered since";
         EXPECT_EQ(Getplayer()->vital, 100);
         expectPlayPicture(0.7f, 0.4f, kSlotRoomDark);
     }},
};

// The ninth chapter goes as the second as far as the jar is thrown, then stays with the building's things: a coin
// taken, the window pane and a crate broken, the platform that the module raises, the back room's iron door pushed open
// and its wooden door broken, the workshop's swinging door opened at its prompt with the sliding door linked to it, and
// its sliding door, which opens as he comes, into the hall of pillars.
constexpr u32 kJarThrown = 2347;
constexpr u32 kObjectsFrames = 4274;
constexpr s32 kSmallCoin = 200;

std::string objectsChapter() {
    return linesBefore(buildingChapter(), kJarThrown) + inputFile("walkthrough_objects.input");
}

void expectBreaking(const char* key, StateByte breakMode) {
    const cOmBase* piece = placed(key);
    ASSERT_NE(piece, nullptr) << key;
    EXPECT_TRUE(piece->omStatus.has(OmStatus::OM_ST_BREAKING)) << key;
    EXPECT_EQ(piece->mode, breakMode) << key;
}

f32 liftHeight() {
    const cOmBase* lift = placed(building::kLiftKey);
    return lift ? lift->pos->y : -1;
}

const Stop kObjectsStops[] = {
    {2400, "objects_hall",
     [] {
         ASSERT_EQ(Sys.currentRoom, building::kRoom);
         EXPECT_FALSE(Getplayer()->heldObject) << "the jar is thrown";
         ASSERT_NE(placed("MONEY3"), nullptr);
         goldBefore = CoreSave.getGold();
     }},
    {2445, "coin_taken",
     [] {
         EXPECT_EQ(CoreSave.getGold(), goldBefore + kSmallCoin);
         EXPECT_TRUE(cScenario::isOmBreak("MONEY3")) << "a placed item once taken is not placed again";
     }},
    {2540, "pane_broken", [] { ASSERT_NO_FATAL_FAILURE(expectBreaking("SWINDOW", cOmGlass::Mode::Break)); }},
    {2825, "crate_broken", [] { ASSERT_NO_FATAL_FAILURE(expectBreaking("SCRATE", cOmScrfix::Mode::Break)); }},
    {3100, "platform_rising",
     [] {
         EXPECT_GT(liftHeight(), 0.3f);
         EXPECT_LT(liftHeight(), building::kLiftRise - 0.1f);
         expectPlayPicture();
     }},
    {3160, "platform_up", [] { EXPECT_NEAR(liftHeight(), building::kLiftRise, 1e-3f); }},
    {3405, "iron_door_open",
     [] {
         ASSERT_EQ(Sys.currentRoom, building::kBackRoom);
         const cOmDoor* door = placed<cOmDoor>("IRONDOOR");
         ASSERT_NE(door, nullptr);
         EXPECT_TRUE(door->isOpen());
         EXPECT_GT(Getplayer()->pos->z, door->pos->z + 0.5f) << "through the doorway";
     }},
    {3512, "wooden_door_broken",
     [] {
         const cOmDoor* iron = placed<cOmDoor>("IRONDOOR");
         ASSERT_NE(iron, nullptr);
         EXPECT_FALSE(iron->isOpen()) << "shut again behind him";
         EXPECT_EQ(iron->vital, iron->vitalMax) << "the iron door takes no harm";
         const cOmDoor* wooden = placed<cOmDoor>("BDOOR");
         ASSERT_NE(wooden, nullptr);
         EXPECT_EQ(wooden->mode, cOmDoor::Mode::Break);
     }},
    {3990, "workshop",
     [] {
         ASSERT_EQ(Sys.currentRoom, workshop::kRoom);
         expectPlayPicture();
     }},
    {4065, "swinging_door_open",
     [] {
         const cOm4f* door = placed<cOm4f>(workshop::kSwingDoorKey);
         const cOm5f* linked = placed<cOm5f>(workshop::kLinkedDoorKey);
         ASSERT_TRUE(door && linked);
         EXPECT_EQ(door->doorOpen, 1);
         EXPECT_TRUE(linked->isMove()) << "the linked door rises with it";
     }},
    {4105, "through_the_swinging_door",
     [] {
         const cOm4f* door = placed<cOm4f>(workshop::kSwingDoorKey);
         const cOm5f* linked = placed<cOm5f>(workshop::kLinkedDoorKey);
         ASSERT_TRUE(door && linked);
         EXPECT_GT(Getplayer()->pos->x, door->pos->x + 0.5f);
         EXPECT_TRUE(linked->isOpen());
         EXPECT_NEAR(linked->pos->y, cOm5f::kOpenLength, 1e-3f);
         expectPlayPicture();
     }},
    {4208, "sliding_door_open",
     [] {
         const cOmDoor2* door = placed<cOmDoor2>(workshop::kSlideDoorKeys[0]);
         ASSERT_NE(door, nullptr);
         EXPECT_TRUE(door->isOpen());
         EXPECT_FALSE(door->isMove());
     }},
    {kObjectsFrames, "hall_of_pillars",
     [] {
         ASSERT_EQ(Sys.currentRoom, workshop::kRoom);
         const cOmDoor2* door = placed<cOmDoor2>(workshop::kSlideDoorKeys[0]);
         ASSERT_NE(door, nullptr);
         EXPECT_LT(Getplayer()->pos->z, door->pos->z - 2) << "beyond the store's wall";
         EXPECT_GT(Getplayer()->vital, 0);
         expectPlayPicture();
     }},
};

// The tenth chapter goes as the sixth into the works hall, and from there by its gimmicks: the bonfire that burns
// while he is near, the treasure box that takes his ticket and gives a prize, the crusher that comes down where he
// stood, the reward pot beaten open and paying out, the guarded gate, the beam behind it that falls on him when he
// breaks a post, and in the yard the shuttle platform that carries him, the statue that spits fire at him and the lift
// that brings two bystanders down.
constexpr u32 kInTheWorksHall = 6217;  // his first frame there in the sixth chapter
constexpr u32 kGimmicksFrames = kInTheWorksHall + 3185;

// The chapter's own lines count from his first frame in the hall, so that a new recording of the way there only moves
// `kInTheWorksHall`.
std::string shiftedBy(const std::string& input, u32 frames) {
    std::istringstream lines(input);
    std::string shifted;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') {
            std::size_t end = 0;
            const u32 frame = std::stoul(line, &end) + frames;
            shifted += std::to_string(frame) + line.substr(end) + "\n";
        }
    }
    return shifted;
}

std::string gimmicksChapter() {
    return linesBefore(worksChapter(), kInTheWorksHall) +
           shiftedBy(inputFile("walkthrough_gimmicks.input"), kInTheWorksHall);
}

// What a stop leaves for a later one.
s32 heroVitalBefore = 0;
f32 heatBefore = 0;
f32 boardedX = 0;

const pl00& hero() {
    return *Getplayer();
}

// Within the shuttle's deck, 3.7 wide, inside its rails.
constexpr f32 kOnTheDeck = 1.6f;

const Stop kGimmicksStops[] = {
    {kInTheWorksHall + 210, "bonfire",
     [] {
         ASSERT_EQ(Sys.currentRoom, works::kHall);
         const cOmbb* fire = placed<cOmbb>(works::kFireKey);
         ASSERT_NE(fire, nullptr);
         EXPECT_TRUE(fire->ckFire()) << "lit as he comes near";
         EXPECT_LT(groundDistance(*hero().pos, *fire->pos), 3);
         EXPECT_GT(shareOf(isFiery, 0.8f, 0.4f, 1, 0.65f), 0.05f) << "its flames";
     }},
    {kInTheWorksHall + 421, "box_open",
     [] {
         const cOmea* box = placed<cOmea>(works::kBoxKey);
         ASSERT_NE(box, nullptr);
         EXPECT_EQ(box->mode, cOmea::Mode::Open);
         EXPECT_EQ(CoreSave.getCasinoTicketNum(), 0) << "his ticket for it";
     }},
    {kInTheWorksHall + 554, "box_gave",
     [] {
         EXPECT_EQ(placed<cOmea>(works::kBoxKey)->mode, cOmea::Mode::Idle) << "its prize given, shut again";
         heroVitalBefore = hero().vital;
     }},
    {kInTheWorksHall + 721, "crusher_down",
     [] {
         const cOm1f* crusher = placed<cOm1f>(works::kCrusherKey);
         ASSERT_NE(crusher, nullptr);
         EXPECT_EQ(crusher->action, cOm1f::ActiveAction::Attack);
         EXPECT_EQ(crusher->headDown, 1);
         const cVec& trolley = crusher->getPart(cOm1f::kTrolley)->worldMatrix[3];
         EXPECT_GT(groundDistance(*hero().pos, trolley), cOm1f::kBlowBox.x) << "out from under it";
         EXPECT_EQ(hero().vital, heroVitalBefore);
     }},
    {kInTheWorksHall + 1317, "pot_open",
     [] {
         const cOm51* pot = placed<cOm51>(works::kPotKey);
         ASSERT_NE(pot, nullptr);
         EXPECT_EQ(pot->potBroken, 1) << "beaten open";
         EXPECT_EQ(pot->potState, base::toNumber(cOm51::PotState::Open));
         heatBefore = g_HeatSys.heatGage;
     }},
    {kInTheWorksHall + 1408, "pot_close_up",
     [] {
         EXPECT_EQ(placed<cOm51>(works::kPotKey)->potState, base::toNumber(cOm51::PotState::Reward));
         EXPECT_EQ(g_Sce->softEventNest, 1) << "the world holds still for the close-up";
     }},
    {kInTheWorksHall + 1473, "pot_paid",
     [] {
         const cOm51* pot = placed<cOm51>(works::kPotKey);
         EXPECT_EQ(pot->potRewarded, 1);
         EXPECT_EQ(pot->potState, base::toNumber(cOm51::PotState::Open));
         EXPECT_EQ(g_Sce->softEventNest, 0);
         EXPECT_GT(g_HeatSys.heatGage, heatBefore) << "his tension";
     }},
    {kInTheWorksHall + 2246, "gimmicks_gate",
     [] {
         EXPECT_EQ(placed<cOm5a>(works::kGateKey)->gateOpen, 1);
         heroVitalBefore = hero().vital;
     }},
    {kInTheWorksHall + 2409, "beam_down",
     [] {
         const cStageBeams* beams = placed<cStageBeams>(works::kBeamsKey);
         ASSERT_NE(beams, nullptr);
         EXPECT_EQ(beams->mode, cStageBeams::Mode::Collapse);
         EXPECT_LT(hero().vital, heroVitalBefore) << "it fell on him";
         EXPECT_EQ(hero().dmgTake->attackKind, cStageBeams::kCrushKind);
     }},
    {kInTheWorksHall + 2669, "shuttle_boarded",
     [] {
         ASSERT_EQ(Sys.currentRoom, works::kYard);
         const cOl21* shuttle = placed<cOl21>(works::kShuttleKey);
         ASSERT_NE(shuttle, nullptr);
         EXPECT_LT(groundDistance(*hero().pos, *shuttle->pos), kOnTheDeck);
         boardedX = hero().pos->x;
     }},
    {kInTheWorksHall + 2907, "shuttle_carries",
     [] {
         const cOl21* shuttle = placed<cOl21>(works::kShuttleKey);
         EXPECT_EQ(shuttle->action, cOl21::Action::Moving);
         EXPECT_LT(groundDistance(*hero().pos, *shuttle->pos), kOnTheDeck) << "still on it";
         EXPECT_GT(std::fabs(hero().pos->x - boardedX), 2) << "carried along its track";
         expectPlayPicture(0.7f, 0.1f);  // the camera lags behind his ride, and he stands left of the middle
         heroVitalBefore = hero().vital;
     }},
    {kInTheWorksHall + 3177, "statue_fire",
     [] {
         EXPECT_LT(hero().vital, heroVitalBefore);
         EXPECT_EQ(hero().dmgTake->attackKind, cOmb6::kAttackKind) << "a fireball";
         EXPECT_GT(shareOf(isHitBurst, 0.3f, 0.3f, 0.6f, 0.65f), 0.03f) << "the burst of its hit on him";
     }},
    {kGimmicksFrames, "lift_down",
     [] {
         const cOm53* lift = placed<cOm53>(works::kLiftKey);
         ASSERT_NE(lift, nullptr);
         EXPECT_EQ(lift->action, cOm53::WorkAction::Ride);
         EXPECT_EQ(lift->step, cOm53::RideStep::Bottom);
         EXPECT_EQ(livingEnemies(), 2) << "the two bystanders it brought";
         EXPECT_GT(hero().vital, 0);
     }},
};

TEST(Walkthrough, ItsSaveLoadsFromTheTitle) {
    const TempDir folder;
    ASSERT_EQ(runProgram({.frames = 2000, .input = walkthrough(), .saveDir = folder / "saves"}).exitCode, 0);
    const ProgramRun loaded = runProgram(
        {.frames = 700,
         .input = "260 down\n262 -\n270 circle\n272 -\n350 circle\n352 -\n400 left\n402 -\n410 circle\n412 -\n",
         .saveDir = folder / "saves"});
    EXPECT_EQ(loaded.report["room"], street::kRoom);
    EXPECT_EQ(loaded.report["hero"]["vital"], 100);
}

// The eleventh chapter: on the title, the extras and the option page, then the shrine's save loaded; in the street the
// pause menu opened with START and each of its pages looked at, the skill shop at the green stall's counter (the
// keeper's word on his purse first), and the command reel on R1, which starts the move that it shows; at last the
// enemies' gauges, turned off on the options page, are turned on again there, and a townsman's shows.
constexpr u32 kScreensFrames = 3240;

std::string screensChapter() {
    return inputFile("walkthrough_screens.input");
}

bool showing(eSubScrId id) {
    return SubScr->state == cSubScr::State::Run && SubScr->curId == RequestOf(id);
}

bool pagesShut() {
    return !Sys.eventFlags.has(EventFlag::SubScreenOpen) && SubScr->state == cSubScr::State::Idle;
}

// clang-format off
bool isBlack(int r, int g, int b) { return r + g + b < 24; }
bool isLettering(int r, int g, int b) { return r + g + b > 500 || isGold(r, g, b); }
// clang-format on

// The page is up and drawn: its lettering shows, and, but on a page that stands on black, so does its panel.
void expectPage(eSubScrId page, bool onBlack = false) {
    ASSERT_TRUE(showing(page)) << "page " << SubScr->curId << ", state " << base::toNumber(SubScr->state);
    EXPECT_GT(shareOf(isLettering), 0.003f) << "its lettering";
    if (!onBlack) {
        EXPECT_LT(shareOf(isBlack), 0.2f);
    }
}

// The gold fill of an enemy's gauge.
bool isGaugeGold(int r, int g, int b) {
    return std::abs(r - 221) < 16 && std::abs(g - 176) < 16 && std::abs(b - 61) < 16;
}

struct GaugesSeen {
    int enemies = 0;  // those looked at
    int pixels = 0;   // of gauge gold
};

// The gauges as a player sees them: the gauge gold in the picture about the point over the head of each living enemy
// that has a gauge, stands within `reach` of the hero and is in the picture.
GaugesSeen gaugesOverHeads(f32 reach) {
    constexpr f32 kOverHead = 1.8f;  // above his feet
    const Picture picture = shownPicture();
    GaugesSeen seen;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        if (enemy.vital <= 0 || enemy.noLifeGauge || enemy.bossGauge ||
            kelVu0LengthAB(*enemy.pos, *Getplayer()->pos) > reach) {
            continue;
        }
        const cVec head = pCamWork->getScreenPos(*enemy.pos + cVec{0, kOverHead, 0});
        const int x = base::toInt(head.x * static_cast<f32>(picture.width) / 512);
        const int y = base::toInt(head.y * static_cast<f32>(picture.height) / 448);
        if (x < 0 || x >= picture.width || y < 0 || y >= picture.height) {
            continue;
        }
        ++seen.enemies;
        for (int dy = -16; dy <= 8; ++dy) {
            for (int dx = -30; dx <= 30; ++dx) {
                const int px = std::clamp(x + dx, 0, picture.width - 1);
                const int py = std::clamp(y + dy, 0, picture.height - 1);
                const u32 pixel = picture.at(px, py);
                seen.pixels += isGaugeGold(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff);
            }
        }
    }
    return seen;
}

// What the street held when the save was loaded, for the stops after the pages.
u32 pagesHeapBefore = 0;
s32 reelItemsBefore = 0;

const Stop kScreensStops[] = {
    {340, "extras", [] { ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::Bonus)); }},
    {560, "title_options", [] { ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::OptionT)); }},
    {1150, "screens_loaded",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         EXPECT_TRUE(pagesShut());
         expectPlayPicture();
         pagesHeapBefore = SubScrHeap.usedBytes();
         goldBefore = CoreSave.getGold();
         reelItemsBefore = CoreSave.getKyrItemNum();
     }},
    {1220, "pause_menu",
     [] {
         ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::Menu));
         EXPECT_TRUE(Sys.eventFlags.has(EventFlag::SubScreenOpen));
     }},
    {1320, "technique_list",
     [] {
         ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::Waza));
         EXPECT_EQ(Getplayer()->mode, PlMode::SubScreen) << "posed for its preview";
         EXPECT_GT(shareOf(isTeal, 0.7f, 0.3f, 0.95f, 0.7f), 0.03f) << "his coat in the preview";
     }},
    {1400, "back_on_the_menu",
     [] {
         ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::Menu));
         EXPECT_EQ(Getplayer()->mode, PlMode::Normal) << "out of the preview's pose";
     }},
    {1480, "reel_page", [] { ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::KyrReel)); }},
    {1640, "pause_map",
     [] {
         ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::Map));
         EXPECT_TRUE(SubScr->cameFromMenu());
     }},
    {1800, "pause_options",
     [] {
         ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::Option));
         EXPECT_FALSE(CoreSave.ckOptionFlag()) << "a new game shows the enemies' gauges";
     }},
    {1816, "gauges_off",
     [] {
         ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::Option));
         EXPECT_TRUE(CoreSave.ckOptionFlag());
     }},
    {1950, "back_to_the_game",
     [] {
         EXPECT_TRUE(pagesShut());
         EXPECT_EQ(SubScrHeap.usedBytes(), pagesHeapBefore) << "the pages give back what they took";
         EXPECT_EQ(Getplayer()->mode, PlMode::Normal);
         expectPlayPicture();
     }},
    // Gauges off, a walker passes close before him in the square, and no gauge shows over her.
    {2040, "gauges_off_in_play",
     [] {
         EXPECT_TRUE(pagesShut());
         EXPECT_TRUE(CoreSave.ckOptionFlag());
         const GaugesSeen seen = gaugesOverHeads(2.5f);
         ASSERT_GE(seen.enemies, 1) << "a walker close before him";
         EXPECT_EQ(seen.pixels, 0) << "no gauge";
     }},
    {2188, "skill_counter",
     [] {
         EXPECT_LT(groundDistance(*Getplayer()->pos, street::kSkillShopCounter), 0.5f);
         EXPECT_TRUE(pagesShut());
     }},
    {2230, "keepers_purse",
     [] {
         EXPECT_TRUE(Message.ckMessage(Message.getRoomMessNo(street::kAboutPurse))) << "told before the page opens";
         EXPECT_TRUE(pagesShut());
         EXPECT_GT(CoreSave.getGold(), goldBefore) << "the keeper's welcome";
     }},
    {2360, "shop_entrance", [] { ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::ShopEntrance, true)); }},
    {2450, "shop_main",
     [] {
         ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::ShopMain));
         EXPECT_GT(CoreSave.getGold(), goldBefore) << "the keeper's welcome";
     }},
    {2560, "shop_skills",
     [] {
         ASSERT_NO_FATAL_FAILURE(expectPage(eSubScrId::ShopMain));
         EXPECT_EQ(SubScr->shopMain.mode(), cSubScrShopMain::Mode::Skills);
     }},
    {2750, "out_of_the_shop",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         EXPECT_TRUE(pagesShut());
         EXPECT_EQ(SubScrHeap.usedBytes(), pagesHeapBefore);
         expectPlayPicture();
     }},
    {2785, "reel_open",
     [] {
         const pl00& hero = *Getplayer();
         ASSERT_TRUE(hero.actBtnUnit && hero.actBtnUnit->listState == cActionButtonUnit::kListOpened);
         EXPECT_EQ(hero.actBtnUnit->listNum, 6) << "the six slotted commands";
         EXPECT_GT(shareOf(isLettering, 0.6f, 0.15f, 1, 0.4f), 0.05f) << "the reel's rows";
     }},
    {2800, "reel_move", [] { EXPECT_TRUE(inReelMove(*Getplayer())); }},
    {2900, "screens_end",
     [] {
         const pl00& hero = *Getplayer();
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         EXPECT_TRUE(hero.isIn(PlAction::Stand));
         EXPECT_EQ(hero.actBtnUnit, nullptr);
         EXPECT_LT(CoreSave.getKyrItemNum(), reelItemsBefore) << "the reel's move took its item";
         expectPlayPicture();
     }},
    // With the gauges on again, a walker stands before him, a few steps off: his gauge shows over his head.
    {kScreensFrames, "gauges_on_in_play",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         EXPECT_TRUE(pagesShut());
         EXPECT_FALSE(CoreSave.ckOptionFlag());
         const GaugesSeen seen = gaugesOverHeads(5);
         ASSERT_GE(seen.enemies, 1) << "a walker before him";
         EXPECT_GT(seen.pixels, 20) << "his gauge";
     }},
};

// The twelfth chapter: from the shrine's save across the square to the extra-game gate by its west side, into the
// extra game at its question, and back by the stone at the lawn's west end to where he stood, where the gate is gone.
constexpr u32 kExtraGameFrames = 1450;

std::string extraGameChapter() {
    return inputFile("walkthrough_extra_game.input");
}

const cEmad* extraGate() {
    return dynamic_cast<const cEmad*>(g_EmManage.GetEm(roster::kGate));
}

bool gatePromptShown() {
    const cCockActButton& button = Cockpit->actButton;
    return button.shown && button.label == 0x3011 + base::toNumber(eActType::ExtraGame);
}

// Where he stood before the gate, for his way back.
cVec beforeTheGate{};

const Stop kExtraGameStops[] = {
    {700, "gate_loaded",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         ASSERT_NE(extraGate(), nullptr);
         expectPlayPicture();
     }},
    {1068, "before_the_gate",
     [] {
         EXPECT_LT(groundDistance(*hero().pos, roster::kGatePlace), 2.1f);
         EXPECT_TRUE(gatePromptShown());
         beforeTheGate = *hero().pos;
     }},
    {1100, "gate_question", [] { EXPECT_GT(g_Sce->softEventNest, 0) << "it asks him in"; }},
    {1190, "extra_game",
     [] {
         ASSERT_EQ(Sys.currentRoom, roster::kExtraGameRoom);
         EXPECT_TRUE(CoreSave.ckGameFlag(static_cast<ProgressFlag>(cEmad::roomBit(street::kRoom)))) << "once only";
         expectPlayPicture();
         EXPECT_GT(shareOf(isGreen, 0, 0.45f, 1, 0.55f), 0.3f) << "the hedge";
     }},
    {1320, "at_the_way_back",
     [] {
         ASSERT_EQ(Sys.currentRoom, roster::kExtraGameRoom);
         EXPECT_LT(groundDistance(*hero().pos, roster::kWayBackPlace), 1);
         EXPECT_GT(shareOf(isDark, 0.1f, 0.1f, 0.6f, 0.22f), 0.5f) << "the hunt's rules";
     }},
    {kExtraGameFrames, "back_from_the_extra_game",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         EXPECT_LT(groundDistance(*hero().pos, beforeTheGate), 0.1f) << "where he stood";
         EXPECT_EQ(extraGate(), nullptr) << "the gate is gone for good";
         expectPlayPicture();
     }},
};

// The thirteenth chapter goes as the third into the casino hall, and from there to the jukebox: the street's album's
// third track chosen, the night's album looked at, and the room given back as it was.
constexpr u32 kInTheCasinoHall = 1100;  // the third chapter's stop there
constexpr u32 kJukeboxFrames = 1530;
constexpr cVec kJukeboxFront{7, 0, -10.2f};
constexpr u8 kEmberMarch = 0x04;  // the street's album's third track

std::string jukeboxChapter() {
    return linesBefore(casinoChapter(), kInTheCasinoHall) + inputFile("walkthrough_jukebox.input");
}

bool jukeboxShows() {
    return shows(eIdData::Jukebox);
}

// What the hall was before the jukebox, which it gives back.
u32 hallBackground = 0;
Flags<StopFlag> hallStops;
Flags<HideFlag> hallHides;

const Stop kJukeboxStops[] = {
    {1325, "at_the_jukebox",
     [] {
         EXPECT_LT(groundDistance(*hero().pos, kJukeboxFront), 0.5f);
         EXPECT_FALSE(jukeboxShows());
         hallBackground = Sys.bgColor;
         hallStops = Sys.objFlags;
         hallHides = Sys.objFlags2;
     }},
    {1360, "jukebox",
     [] {
         ASSERT_TRUE(jukeboxShows());
         EXPECT_TRUE(Sys.objFlags.has(StopFlag::Lights));
         EXPECT_GT(shareOf(isLettering), 0.003f) << "its lettering";
         EXPECT_LT(shareOf(isBlack), 0.2f);
     }},
    {1420, "track_chosen",
     [] {
         EXPECT_TRUE(jukeboxShows());
         EXPECT_TRUE(Snd.IsBgmReqPlay(kEmberMarch));
     }},
    {kJukeboxFrames, "jukebox_left",
     [] {
         ASSERT_EQ(Sys.currentRoom, kCasinoHall);
         EXPECT_FALSE(jukeboxShows());
         EXPECT_EQ(Sys.bgColor, hallBackground);
         EXPECT_EQ(Sys.objFlags.word(), hallStops.word());
         EXPECT_EQ(Sys.objFlags2.word(), hallHides.word());
         EXPECT_LT(groundDistance(*hero().pos, kJukeboxFront), 0.5f);
         expectPlayPicture();
     }},
};

// The chapters that start from the shrine's save, with those that go as they do for a while. The chapters that branch
// from the building's course are two tests, so that they can run side by side.
const Course kObjects{objectsChapter, kObjectsStops};
const Branch kFromTheBuilding[] = {{kJarThrown, kObjects}};
const Course kBuildingCourse{buildingChapter, kBuildingStops, kFromTheBuilding};

const Course kGimmicks{gimmicksChapter, kGimmicksStops};
const Course kOwners{ownersChapter, kOwnersStops};
const Branch kFromTheWorks[] = {{kInTheWorksHall, kGimmicks}, {kAfterTheLift, kOwners}};
const Course kWorks{worksChapter, kWorksStops, kFromTheWorks};

const Course kJukebox{jukeboxChapter, kJukeboxStops};
const Course kSlotSave{slotSaveChapter, kSlotSaveStops, {}, true};
const Branch kFromTheCasino[] = {{kInTheCasinoHall, kJukebox}, {kLeftTheMachine, kSlotSave}};
const Course kCasino{casinoChapter, kCasinoStops, kFromTheCasino};

const Course kYard{yardChapter, kYardStops};

TEST(Walkthrough, TheBuildingTheBackLotAndTheSparringHallAndTheBuildingsThings) {
    passEveryStop(kBuildingCourse, shrineSave);
}

TEST(Walkthrough, TheWorksBeyondTheBackLotItsGimmicksAndTheOwnersRoomBeyondThem) {
    passEveryStop(kWorks, shrineSave);
}

TEST(Walkthrough, TheCasinoCardsSlotsRaceAndArenaTheJukeboxAndTheSlotRoomsShrine) {
    passEveryStop(kCasino, shrineSave);
}

TEST(Walkthrough, TheYardTheHallOfFiguresTheConjuringSpotAndTheSandPit) {
    passEveryStop(kYard, shrineSave);
}

TEST(Walkthrough, TheSlotRoomSaveLoadsFromTheTitleAtItsShrine) {
    passEveryStop({slotLoadChapter, kSlotLoadStops}, slotRoomSave);
}

TEST(Walkthrough, TheTitlesPagesThePauseMenuTheSkillShopAndTheReel) {
    passEveryStop({screensChapter, kScreensStops}, shrineSave);
}

TEST(Walkthrough, TheExtraGameThroughTheStreetsGateAndBack) {
    passEveryStop({extraGameChapter, kExtraGameStops}, shrineSave);
}

class InEveryRegion : public testing::TestWithParam<std::pair<std::string, std::string>> {};

// The first chapter as far as the street, then straight to the building's door.
std::string toTheBuilding() {
    constexpr u32 kInTheStreet = 710;
    return linesBefore(walkthrough(), kInTheStreet) + inputFile("walkthrough_to_building.input");
}

TEST_P(InEveryRegion, TheHeroGetsFromTheTitleIntoTheBuilding) {
    const auto [language, video] = GetParam();
    const ProgramRun run =
        runProgram({.frames = 1150, .input = toTheBuilding(), .options = {"--language", language, "--video", video}});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.report["room"], kBuilding);
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, InEveryRegion,
                         testing::Values(std::pair{"ja", "ntsc"}, std::pair{"ko", "ntsc"}, std::pair{"en", "pal"},
                                         std::pair{"fr", "pal"}, std::pair{"de", "pal"}, std::pair{"it", "pal"},
                                         std::pair{"es", "pal"}),
                         [](const auto& info) { return info.param.first; });

}  // namespace
