// A long spell of random play in each room of the sample disc. Google Test's --gtest_random_seed=N gives another
// spell; VELNORI_RANDOM_FRAMES=N plays N frames in every room; VELNORI_COVERAGE_DIR=DIR writes there, for each room,
// what the disc places and which classes and actions the spell entered (scripts/long-runs sums them up).

#include <fnmatch.h>

#include <fstream>
#include <map>
#include <set>

#include "collision/level/collision_scroll.h"
#include "core/flow/resident_data.h"
#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "core/package.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/placement_format.h"
#include "game/game.h"
#include "minigame/arena/coliseum_em_select.h"
#include "minigame/casino_work.h"
#include "platform/host/settings.h"
#include "play/random_player.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "roomobj/om_format.h"
#include "rooms/r102.h"
#include "rooms/r103.h"
#include "scenario/door/room_jump.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "support/whole_game.h"
#include "ui/subscreen/sub_scr.h"

namespace {

constexpr int kFramesInKnownRoom = 20'000;
constexpr int kFramesInOtherRoom = 3'000;  // a bounded sample; the long runs set VELNORI_RANDOM_FRAMES
constexpr int kFramesAway = 60;            // of play in another room, before he is brought back
constexpr int kLongestWait = 3000;         // for the player to be in control again
constexpr int kPatienceInMenus = 1000;     // frames of random play on a page before he looks for the way out
constexpr u32 kHeapSwell = 64 * 1024;      // that play may add to a heap for good, as when a man arrives
constexpr int kLongestSwell = 1500;        // frames for which it may add more: streams borrow memory
constexpr int kFramesPerHeapCheck = 50;

enum class Sight { Attack, Hurt, GameOver, Scene, CardMenu, OtherRoom, SoftReset };

// What is known of a room beyond what its files say.
struct Room {
    std::string name;
    RoomId id;
    cVec low, high;  // the hero stays between them; when both are 0, within the room's collision grid
    std::vector<cVec> landmarks;
    Flags<Button> exits;  // pressed only in some spells, since they leave the room at once
    std::vector<Sight> sights;
};

void PrintTo(const Room& room, std::ostream* out) {
    *out << room.name;
}

using enum Sight;

const Room kKnownRooms[] = {
    {.name = "Title",
     .id = kStartRoom,
     .exits = Button::Start | Button::Cross | Button::Circle,
     .sights = {CardMenu, OtherRoom, SoftReset}},
    {.name = "Yard",
     .id = 0x100,
     .low = {-11, -0.1f, -12},
     .high = {11, 3, 12},
     .landmarks =
         {{0, 0, 12}, {3.2f, 0, 2}, {10, 0, 1}, {10, 0, 7}, {-2.4f, 0, -1}, {-10, 0, 5}, {-9, 0, 11}, {5, 0, 12}},
     .sights = {Attack, OtherRoom, SoftReset}},
    {.name = "Street",
     .id = street::kRoom,
     .low = {-11, -0.1f, -24},
     .high = {11, 3, 28},
     // The fire pit, where random play most often burns to death, weighs most among the places that he seeks; the
     // shrine, whose prompt opens the card menu, comes next.
     .landmarks = {{0, 0, -24},
                   {2.2f, 0, -6},
                   {0, 0, 12},
                   {0, 0, 21},
                   {10, 0, 27},
                   street::kShrinePlace,
                   street::kShrinePlace,
                   street::kFirePit,
                   street::kFirePit,
                   street::kFirePit,
                   street::kFirePit},
     .sights = {Attack, Hurt, GameOver, Scene, CardMenu, OtherRoom, SoftReset}},
    {.name = "RenderingGallery",
     .id = 0x002,
     .low = {-6, -0.1f, -8},
     .high = {6, 3, 36},
     .landmarks = {{0, 0, 36}, {6, 0, 20}, {-6, 0, -8}},
     .exits = Button::Start,
     .sights = {Attack, OtherRoom, SoftReset}},
    {.name = "EffectGallery",
     .id = 0x003,
     .low = {-3.6f, -0.1f, -4},
     .high = {3.6f, 3, 3},
     .landmarks = {{3.6f, 0, -4}, {-3.6f, 0, 3}},
     .exits = Button::Start,
     .sights = {Attack, OtherRoom, SoftReset}},
};

// Where a room's module holds placements back until the hero steps there.
std::vector<cVec> stationsOf(RoomId id) {
    using namespace sparringHall;
    if (id != kRoom) {
        return {};
    }
    std::vector<cVec> stations(std::begin(kStations), std::end(kStations));
    stations.push_back(kWaveDPlace);
    stations.push_back(kDrillMatPlace);
    return stations;
}

bool isKnown(RoomId id) {
    return std::ranges::find(kKnownRooms, id, &Room::id) != std::end(kKnownRooms);
}

// Every room that has a package on the sample disc, the known ones first.
std::vector<Room> everyRoom() {
    std::vector<Room> rooms(std::begin(kKnownRooms), std::end(kKnownRooms));
    std::set<RoomId> others;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(buildFolder() / "disc-files")) {
        const std::string path = std::filesystem::relative(entry.path(), buildFolder() / "disc-files");
        unsigned stage = 0, number = 0;
        if (fnmatch("st[0-9a-f]/r[0-9a-f][0-9a-f][0-9a-f].dat", path.c_str(), 0) == 0 &&
            std::sscanf(path.c_str(), "st%x/r%*1x%2x.dat", &stage, &number) == 2) {
            others.insert(static_cast<RoomId>(stage << 8 | number));
        }
    }
    for (const RoomId id : others) {
        if (!isKnown(id)) {
            char name[16];
            std::snprintf(name, sizeof name, "Room%03x", id);
            rooms.push_back({.name = name, .id = id});
        }
    }
    return rooms;
}

int framesToPlay(const Room& room) {
    const char* wanted = std::getenv("VELNORI_RANDOM_FRAMES");
    return wanted ? std::stoi(wanted) : isKnown(room.id) ? kFramesInKnownRoom : kFramesInOtherRoom;
}

// What the room's "EMS" and "OMS" chunks place, and where. Some come only when the hero is near.
struct Placements {
    std::set<eObjId> ids;
    std::vector<cVec> places;

    void add(eObjId id, const cVec& place) {
        ids.insert(id);
        places.push_back(place);
    }
};

Placements roomPlacements() {
    Placements placed;
    for (u32 occurrence = 0;; ++occurrence) {
        const Bytes chunk = SearchData(Sys.roomPackage, "EMS", occurrence);
        const auto header = chunk.tryRead<EMS_HEADER>(0);
        if (!header) {
            break;
        }
        for (u32 i = 0; i < std::min(header->count, kMaxPlacements); ++i) {
            if (const auto record = chunk.tryRead<EMS_RECORD>(sizeof(EMS_HEADER) + i * sizeof(EMS_RECORD))) {
                placed.add(static_cast<eObjId>(0x200 | record->kind), {record->x, record->y, record->z});
            }
        }
    }
    const Bytes objects = SearchData(Sys.roomPackage, "OMS");
    if (const auto header = objects.tryRead<OMS_HEADER>(0)) {
        const u32 first = header->version >= kOmsVersionWithKeys ? kOmsRecordsAtV2 : kOmsRecordsAtV0;
        for (u32 i = 0; i < header->count; ++i) {
            const auto record = objects.tryRead<OMS_RECORD>(first + i * sizeof(OMS_RECORD));
            if (!record) {
                break;
            }
            placed.add(static_cast<eObjId>((record->kindFlags & kOmsStageObject ? 0x400 : 0x300) | record->number),
                       {record->pos[0], record->pos[1], record->pos[2]});
        }
    }
    return placed;
}

constexpr std::array kHeaps{&SystemHeap, &SoundHeap, &SubScrHeap, &RoomHeap, &EffectHeap, &ObjHeap, &ScrHeap};
using HeapUse = std::array<u32, kHeaps.size()>;

HeapUse heapUse() {
    HeapUse use;
    std::ranges::transform(kHeaps, use.begin(), &cHeap::usedBytes);
    return use;
}

bool isFinite(const cVec& v) {
    return std::isfinite(v.x + v.y + v.z);
}

bool isPlaying() {
    return Game.state == cGame::State::GameLoop && Sys.gameFlags.has(GameFlag::GameFlowAlive);
}

const pl00* hero() {
    return isPlaying() && Sys.player && Sys.player->objId == kHeroId ? &*Sys.player : nullptr;
}

// A game of chance takes the pad in an event of its own, and he stays at it for as long as he likes: he is choosing.
bool isChoosing() {
    return isPlaying() && Sys.eventFlags.has(EventFlag::Running) && !Sys.objFlags.has(StopFlag::Pad);
}

bool isInControl() {
    return isPlaying() && !Sys.eventFlags.has(EventFlag::Running | EventFlag::RoomJump | EventFlag::SubScreenOpen) &&
           !Sys.saveFlags.has(SaveFlag::MenuOpen) && (!hero() || hero()->mode == PlMode::Normal);
}

// What a spell entered: the classes of the objects that lived, and the hero's and the main enemies' actions, as
// "family mode action".
class Coverage {
public:
    void notePlaced(const Placements& placed) { placed_.insert(placed.ids.begin(), placed.ids.end()); }

    void noteFrame() {
        for (const cObj* object : objArray) {
            entered_.insert(object->objId);
            if (const auto* enemy = dynamic_cast<const cEm00*>(object)) {
                actions_.emplace("em00", enemy->mode.number(), enemy->action.number());
            }
        }
        if (hero()) {
            actions_.emplace("pl00", hero()->mode.number(), hero()->action.number());
        }
    }

    void write(RoomId room) const {
        const char* folder = std::getenv("VELNORI_COVERAGE_DIR");
        if (!folder) {
            return;
        }
        char name[32];
        std::snprintf(name, sizeof name, "room%03x-%u.txt", room, static_cast<u32>(GTEST_FLAG_GET(random_seed)));
        std::ofstream out(std::filesystem::path(folder) / name);
        out << std::hex;
        for (const eObjId id : placed_) {
            out << "placed " << id << '\n';
        }
        for (const eObjId id : entered_) {
            out << "entered " << id << '\n';
        }
        out << std::dec;
        for (const auto& [family, mode, count] : kTables) {
            out << "table " << family << ' ' << mode << ' ' << count << '\n';
        }
        for (const auto& [family, mode, action] : actions_) {
            out << "action " << family << ' ' << mode << ' ' << action << '\n';
        }
    }

private:
    struct Table {
        const char* family;
        int mode;
        u32 actions;
    };
    static constexpr Table kTables[] = {
        {"pl00", base::toNumber(PlMode::Normal), base::toNumber(PlAction::Count)},
        {"pl00", base::toNumber(PlMode::Damage), base::toNumber(PlDamageAction::Count)},
        {"pl00", base::toNumber(PlMode::Death), base::toNumber(PlDeathAction::Count)},
        {"em00", base::toNumber(EmMode::Normal), kEm00NormalActions},
        {"em00", base::toNumber(EmMode::Damage), kEm00DamageActions},
        {"em00", base::toNumber(EmMode::Death), kEm00DeathActions},
    };

    std::set<eObjId> placed_;
    std::set<eObjId> entered_;
    std::set<std::tuple<std::string, int, int>> actions_;
};

class Spell {
public:
    Spell(WholeGame& game, const Room& room) : game_(game), room_(room) {}

    void play() {
        const HeapUse atFirst = enterAfresh();
        enemiesAtFirst_ = enemyCount();
        musicAtFirst_ = musicWork();
        learnRoom();
        while (framesInRoom_ < frames_ && !testing::Test::HasFailure()) {
            SCOPED_TRACE("frame " + std::to_string(Sys.frameCount));
            playFrame();
            checkPlaces();
            checkHeaps(atFirst);
            noteSights();
            coverage_.noteFrame();
        }
        EXPECT_EQ(enterAfresh(), atFirst);
        EXPECT_EQ(takeMissedSounds(), "") << "sounds that no loaded bank holds";
        coverage_.write(room_.id);
        // A shorter spell need not get everywhere.
        if (frames_ < kFramesInKnownRoom) {
            return;
        }
        for (const Sight sight : room_.sights) {
            EXPECT_GT(seen_[sight], 0) << "the input never led to sight " << base::toNumber(sight);
        }
    }

private:
    bool isInRoom() const { return isPlaying() && Sys.currentRoom == room_.id; }

    // A room without landmarks of its own has those of whatever its files place there and whatever stands in it; one
    // without bounds has its collision grid's, with room to jump.
    void learnRoom() {
        const Placements placed = roomPlacements();
        coverage_.notePlaced(placed);
        landmarks_ = room_.landmarks;
        low_ = room_.low;
        high_ = room_.high;
        if (landmarks_.empty() && room_.id != kStartRoom) {
            landmarks_ = placed.places;
            for (const cObj* object : objArray) {
                if (object != Sys.player.get()) {
                    landmarks_.push_back(*object->pos);
                }
            }
        }
        const cLevelBlock* block = g_CollScr.block();
        if (low_ == cVec() && high_ == cVec() && block) {
            low_ = block->grid.min - cVec{1, 1, 1};
            high_ = block->grid.max + cVec{1, 5, 1};
        }
        player_.landmarks = landmarks_;
    }

    void enter(RoomId room) {
        WholeGame::hold({});
        startMatch(room);
        cVec entry;
        cRoomJump().setNextPos(room, 0, &entry);
        game_.enterRoom(room, {entry.x, entry.y, entry.z}, entry.w);
    }

    HeapUse enterAfresh() {
        WholeGame::hold({});
        EXPECT_TRUE(game_.runUntil([] { return !Sys.gameFlags.has(GameFlag::ResetBlocked); }));
        Sys.gameFlags.set(GameFlag::ResetRequested);
        game_.run(1);
        EXPECT_TRUE(game_.runUntil([] { return Sys.gameFlags.has(GameFlag::HeroDataLoaded); }) &&
                    game_.runUntilPlaying(kStartRoom));
        game_.run(60);
        matches_ = 0;  // the same battle as at the start, for the heaps to compare
        if (room_.id != kStartRoom) {
            enter(room_.id);
            game_.run(10);
        }
        return heapUse();
    }

    // The first half is one long stay, as far as the buttons go, so that a slow leak has time to show.
    void playFrame() {
        const bool restless = framesInRoom_ > frames_ / 2;
        player_.resetOdds = restless ? 20 : 0;
        player_.shunned = isInRoom() && !(restless && framesInRoom_ % 500 < 150) ? room_.exits : Flags<Button>();
        // A page may lead to other pages for a long while at random; he knows that START goes back.
        player_.leavingMenus = Sys.eventFlags.has(EventFlag::SubScreenOpen) && framesWaited_ > kPatienceInMenus;
        player_.choosingWay = player_.leavingMenus && Sys.eventFlags.has(EventFlag::RoomJump) &&
                              SubScr->curId == RequestOf(eSubScrId::Map) && SubScr->state == cSubScr::State::Run;
        visitStation();
        WholeGame::hold(player_.nextInput());
        game_.run(1);

        framesInRoom_ += isInRoom();
        framesAway_ = isInRoom() ? 0 : framesAway_ + isPlaying();
        framesWaited_ = isInControl() || isChoosing() ? 0 : framesWaited_ + 1;
        EXPECT_LT(framesWaited_, kLongestWait)
            << "the game is stuck: event flags " << std::hex << Sys.eventFlags.word() << ", sub-screen "
            << SubScr->curId << " in state " << base::toNumber(SubScr->state) << ", hero mode "
            << (hero() ? static_cast<int>(hero()->mode.number()) : -1) << std::dec;
        // Not while he holds the reset chord: the reset would come first.
        if (framesAway_ > kFramesAway && isInControl() && Sys.resetHoldCount == 0) {
            bringBack();
        }
    }

    // Random play seldom finds a room's stations, so he is set on the next one now and then: what they call in then
    // enters the spell too.
    void visitStation() {
        if (nextStation_ == stations_.size() || framesInRoom_ < nextVisit_ || !isInRoom() || !isInControl()) {
            return;
        }
        const cVec& station = stations_[nextStation_++];
        cScenario::moveObjPos(Sys.player, station.x, station.y, station.z, 0);
        nextVisit_ += frames_ / static_cast<int>(stations_.size() + 1);
    }

    // A ring's opponents come for a battle chosen at the casino's desk: he chooses the ring's next one, as the desk
    // does, each time he comes in.
    void startMatch(RoomId room) {
        const auto table = ColiseumBattleTable();
        std::vector<s32> battles;
        for (s32 index = 0; index < static_cast<s32>(table.size()); ++index) {
            if (ColiseumRingOf(table[static_cast<std::size_t>(index)]) == room) {
                battles.push_back(index);
            }
        }
        if (battles.empty()) {
            return;
        }
        const s32 index = battles[(matches_++ + GTEST_FLAG_GET(random_seed)) % battles.size()];
        const ColiseumRecord& record = table[static_cast<std::size_t>(index)];
        CoreSave.SetFightingRingEmListNo(index);
        CoreSave.setGameFlag(ProgressFlag::ArenaBattle);
        g_EmManage.appearStage = static_cast<u8>(record.arenaLevel);
        g_CasinoWork.battle = record;
    }

    // An extra game ends only when he loses it, and that takes him back to the room he came from; a plain jump out of
    // it would leave it running there, and his next death would end it again instead of showing the game over.
    void bringBack() {
        if (!g_Sce->extraGame) {
            return enter(room_.id);
        }
        WholeGame::hold({});
        const RoomId back = g_Sce->returnRoom;
        g_Sce->endExtraGame();
        EXPECT_TRUE(game_.runUntil([] { return Game.state != cGame::State::GameLoop; }) && game_.runUntilPlaying(back));
    }

    void checkPlaces() const {
        if (!isPlaying()) {
            return;
        }
        EXPECT_TRUE(isFinite(pCamWork->position) && isFinite(pCamWork->target));
        for (const cObj* object : objArray) {
            EXPECT_TRUE(isFinite(*object->pos) && isFinite(object->rot)) << "object " << std::hex << object->objId;
        }
        if (isInRoom() && hero() && low_ != high_) {
            const cVec at = *hero()->pos;
            const cVec above = at - low_, below = high_ - at;
            EXPECT_GE(std::min({above.x, above.y, above.z, below.x, below.y, below.z}), 0)
                << "the hero is outside, at " << at.x << ", " << at.y << ", " << at.z;
        }
    }

    static int enemyCount() {
        return static_cast<int>(std::ranges::count_if(
            objArray, [](const cObj* object) { return KindOf(object->objId) == ObjKind::Enemy; }));
    }

    // Each man whom the room calls in after the start may add as much again, while he is there.
    u32 swellAllowed() const { return kHeapSwell * static_cast<u32>(1 + std::max(enemyCount() - enemiesAtFirst_, 0)); }

    // Music that interrupts the room's, as a boss's or the heat's, holds the room's to take it up again afterwards; the
    // streams of both keep their work in the sound heap meanwhile.
    static u32 musicWork() {
        u32 bytes = 0;
        for (const cBgm& channel : Snd.activeChannels) {
            bytes += channel.GetWorkBytes();
        }
        return bytes;
    }

    u32 swellAllowed(std::size_t heap) const {
        const u32 music = kHeaps[heap] == &SoundHeap ? std::max(musicWork(), musicAtFirst_) - musicAtFirst_ : 0;
        return swellAllowed() + music;
    }

    void checkHeaps(const HeapUse& atFirst) {
        if (Sys.frameCount % kFramesPerHeapCheck != 0 || !isInRoom() || !isInControl()) {
            return;
        }
        for (std::size_t index = 0; index < kHeaps.size(); ++index) {
            EXPECT_TRUE(kHeaps[index]->isConsistent()) << "heap " << index;
            int& frames = framesSwollen_[index];
            frames =
                kHeaps[index]->usedBytes() > atFirst[index] + swellAllowed(index) ? frames + kFramesPerHeapCheck : 0;
            EXPECT_LT(frames, kLongestSwell)
                << "heap " << index << " has grown from " << atFirst[index] << " to " << kHeaps[index]->usedBytes();
        }
    }

    void noteSights() {
        seen_[Attack] += hero() && hero()->isIn(PlAction::Combo);
        seen_[Hurt] += hero() && hero()->ckDamageMode();
        seen_[GameOver] += Sys.gameFlags.has(GameFlag::GameOver);
        seen_[Scene] += Sys.eventFlags.has(EventFlag::Scene);
        seen_[CardMenu] += Sys.saveFlags.has(SaveFlag::MenuOpen);
        seen_[OtherRoom] += framesAway_ > 0;
        seen_[SoftReset] += Sys.gameFlags.has(GameFlag::ResetChordHeld);
    }

    WholeGame& game_;
    const Room& room_;
    const int frames_ = framesToPlay(room_);
    RandomPlayer player_{static_cast<u32>(GTEST_FLAG_GET(random_seed))};
    int framesInRoom_ = 0;
    const std::vector<cVec> stations_ = stationsOf(room_.id);
    std::size_t nextStation_ = 0;
    int nextVisit_ = frames_ / static_cast<int>(stations_.size() + 1);
    int framesAway_ = 0;
    int framesWaited_ = 0;
    u32 matches_ = 0;
    std::array<int, kHeaps.size()> framesSwollen_{};
    int enemiesAtFirst_ = 0;
    u32 musicAtFirst_ = 0;
    std::map<Sight, int> seen_;  // in frames
    std::vector<cVec> landmarks_;
    cVec low_, high_;
    Coverage coverage_;
};

class RandomInput : public testing::TestWithParam<Room> {};

TEST_P(RandomInput, BreaksNothing) {
    playWholeGame([](WholeGame& game) {
        platform::settings().debugBits[4] = base::toNumber(BootFlag::ResetChord);
        game.framesPerPicture = 61;
        game.boot(sampleFiles());
        Spell(game, GetParam()).play();
    });
}

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::ValuesIn(everyRoom()), testing::PrintToStringParamName());

}  // namespace
