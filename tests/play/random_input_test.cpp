// A long spell of random play in each room. Google Test's --gtest_random_seed=N gives another spell.

#include <map>

#include "core/flow/resident_data.h"
#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "game/game.h"
#include "platform/host/settings.h"
#include "play/random_player.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "rooms/r102.h"
#include "scenario/door/room_jump.h"
#include "support/whole_game.h"

namespace {

constexpr int kFramesInRoom = 20'000;
constexpr int kFramesAway = 60;        // of play in another room, before he is brought back
constexpr int kLongestWait = 3000;     // for the player to be in control again
constexpr u32 kHeapSwell = 64 * 1024;  // that play may add to a heap for good, as when a man arrives
constexpr int kLongestSwell = 1500;    // frames for which it may add more: streams borrow memory
constexpr int kFramesPerHeapCheck = 50;

enum class Sight { Attack, Hurt, GameOver, Scene, CardMenu, OtherRoom, SoftReset };

struct Room {
    const char* name;
    RoomId id;
    cVec low, high;  // the hero stays between them
    std::vector<cVec> landmarks;
    Flags<Button> exits;  // pressed only in some spells, since they leave the room at once
    std::vector<Sight> sights;
};

void PrintTo(const Room& room, std::ostream* out) {
    *out << room.name;
}

using enum Sight;

const Room kRooms[] = {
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
     .landmarks = {{0, 0, -24},
                   {2.2f, 0, -6},
                   {0, 0, 12},
                   {0, 0, 21},
                   {10, 0, 27},
                   street::kShrinePlace,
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

bool isInControl() {
    return isPlaying() && !Sys.eventFlags.has(EventFlag::Running | EventFlag::RoomJump | EventFlag::SubScreenOpen) &&
           !Sys.saveFlags.has(SaveFlag::MenuOpen) && (!hero() || hero()->mode == PlMode::Normal);
}

class Spell {
public:
    Spell(WholeGame& game, const Room& room) : game_(game), room_(room) { player_.landmarks = room.landmarks; }

    void play() {
        const HeapUse atFirst = enterAfresh();
        while (framesInRoom_ < kFramesInRoom && !testing::Test::HasFailure()) {
            SCOPED_TRACE("frame " + std::to_string(Sys.frameCount));
            playFrame();
            checkPlaces();
            checkHeaps(atFirst);
            noteSights();
        }
        EXPECT_EQ(enterAfresh(), atFirst);
        for (const Sight sight : room_.sights) {
            EXPECT_GT(seen_[sight], 0) << "the input never led to sight " << base::toNumber(sight);
        }
    }

private:
    bool isInRoom() const { return isPlaying() && Sys.currentRoom == room_.id; }

    void enter(RoomId room) {
        WholeGame::hold({});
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
        if (room_.id != kStartRoom) {
            enter(room_.id);
            game_.run(10);
        }
        return heapUse();
    }

    // The first half is one long stay, as far as the buttons go, so that a slow leak has time to show.
    void playFrame() {
        const bool restless = framesInRoom_ > kFramesInRoom / 2;
        player_.resetOdds = restless ? 20 : 0;
        player_.shunned = isInRoom() && !(restless && framesInRoom_ % 500 < 150) ? room_.exits : Flags<Button>();
        WholeGame::hold(player_.nextInput());
        game_.run(1);

        framesInRoom_ += isInRoom();
        framesAway_ = isInRoom() ? 0 : framesAway_ + isPlaying();
        framesWaited_ = isInControl() ? 0 : framesWaited_ + 1;
        EXPECT_LT(framesWaited_, kLongestWait) << "the game is stuck";
        if (framesAway_ > kFramesAway && isInControl()) {
            enter(room_.id);
        }
    }

    void checkPlaces() const {
        if (!isPlaying()) {
            return;
        }
        EXPECT_TRUE(isFinite(pCamWork->position) && isFinite(pCamWork->target));
        for (const cObj* object : objArray) {
            EXPECT_TRUE(isFinite(*object->pos) && isFinite(object->rot)) << "object " << std::hex << object->objId;
        }
        if (isInRoom() && hero()) {
            const cVec at = *hero()->pos;
            const cVec above = at - room_.low, below = room_.high - at;
            EXPECT_GE(std::min({above.x, above.y, above.z, below.x, below.y, below.z}), 0)
                << "the hero is outside, at " << at.x << ", " << at.y << ", " << at.z;
        }
    }

    void checkHeaps(const HeapUse& atFirst) {
        if (Sys.frameCount % kFramesPerHeapCheck != 0 || !isInRoom() || !isInControl()) {
            return;
        }
        for (std::size_t index = 0; index < kHeaps.size(); ++index) {
            EXPECT_TRUE(kHeaps[index]->isConsistent()) << "heap " << index;
            int& frames = framesSwollen_[index];
            frames = kHeaps[index]->usedBytes() > atFirst[index] + kHeapSwell ? frames + kFramesPerHeapCheck : 0;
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
    RandomPlayer player_{static_cast<u32>(GTEST_FLAG_GET(random_seed))};
    int framesInRoom_ = 0;
    int framesAway_ = 0;
    int framesWaited_ = 0;
    std::array<int, kHeaps.size()> framesSwollen_{};
    std::map<Sight, int> seen_;  // in frames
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

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::ValuesIn(kRooms), testing::PrintToStringParamName());

}  // namespace
