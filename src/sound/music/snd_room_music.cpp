// Music control: chooses the room's music every frame, and changes over when the choice changes.
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "player/heat.h"
#include "scenario/door/door.h"
#include "scenario/event/event.h"
#include "scenario/progress/progress_record.h"
#include "scenario/room_table.h"
#include "sound/music/room_music_table.h"
#include "sound/snd.h"
#include "ui/subscreen/sub_scr.h"

namespace {

constexpr s32 kStartCountdown = 3;
constexpr f32 kFadeInFrames = 40;

struct BossMusic {
    s32 firstKind;
    s32 lastKind;
    eBgmReqNo music;
};

// The first boss alive decides.
constexpr BossMusic kBossMusic[] = {
    {.firstKind = 0x209, .lastKind = 0x209, .music = Bgm::BossB},
    {.firstKind = 0x223, .lastKind = 0x223, .music = Bgm::BossC},
    {.firstKind = 0x220, .lastKind = 0x222, .music = Bgm::BossA},
};

eBgmReqNo livingBossMusic() {
    for (const BossMusic& boss : kBossMusic) {
        // The table is the outer loop, so its order sets the priority: a living 0x209 decides even
        // if a 0x220 comes earlier among the enemies.
        for (const cEmBase& enemy : g_EmManage.enemies()) {
            if (enemy.kind >= boss.firstKind && enemy.kind <= boss.lastKind && !enemy.checkDeadFlag()) {
                return boss.music;
            }
        }
    }
    return kNoBgm;
}

bool isEventRunning() {
    return Sys.eventFlags.has(EventFlag::Scene | EventFlag::BattleEvent);
}

// Music that only interrupts: what it replaces is held for later.
bool isInterlude(eBgmReqNo number) {
    // BossC is not among them, so a change to it does not hold the old music for later.
    return number == Bgm::HeatMode || number == Bgm::BossA || number == Bgm::BossB;
}

// The map plays the music of where it leads.
RoomId roomBehindMap() {
    constexpr RoomId kOpeningMap = 0x21;
    if (Sys.currentRoom == kOpeningMap) {
        return kFirstRoom;
    }
    const EventWork* work = Event.eventWork;
    // A room named by the running event goes before the one that the door leads back to.
    return work && work->flags.has(EventWork::Flag::HasRoom) ? work->room : Door.returnJump.room;
}

}  // namespace

void cSnd::BgmControl() {
    for (cBgm& channel : activeChannels) {
        channel.Move(level(SndLevel::Music));
    }
    const auto isEventMusic = [](const cBgm& channel) { return channel.request.type == BgmType::EventMusic; };
    // Event music that ran out by itself leaves the other channels muted; this lets them back in.
    // It comes after the channels have moved, so one that was freed in this frame no longer
    // counts.
    if (flags.has(SndFlag::EventMusic) && !activeChannels.find(isEventMusic)) {
        BgmEventStop(false);
    }

    if (isEventRunning()) {
        for (cBgm& channel : activeChannels) {
            // Channels already fading away are passed over, as the loop runs on each frame of the
            // event and would start their fade again.
            if (!channel.isStopping() && channel.GetPart().stopAtEvents != 0 && !channel.isFadingAway()) {
                channel.FadeOut(30);
            }
        }
        // Forgetting the choice and setting the countdown again on each frame of the event makes
        // control choose afresh shortly after it ends.
        roomBgm = kNoBgm;
        controlCountdown_ = kStartCountdown;
    } else if (flags.has(SndFlag::RoomMusic) && !flags.has(SndFlag::DeathDemo)) {
        controlRoomMusic();
    }
}

eBgmReqNo cSnd::RoomBgmReq(u16 room) const {
    // The order of these tests is the priority: the map, heat mode, a living boss, then the room's
    // table.
    if (SubScr->isMapShown() && !SubScr->cameFromMenu()) {
        return GetBgmTbl(roomBehindMap(), eBgmState::Normal);
    }
    if (g_HeatSys.heatMode) {
        return Bgm::HeatMode;
    }
    // In the Battle state bosses are ignored and the table's battle column decides.
    const eBgmReqNo boss = bgmState == eBgmState::Battle ? kNoBgm : livingBossMusic();
    return boss != kNoBgm ? boss : GetBgmTbl(room, bgmState);
}

void cSnd::RoomBgmSet() {
    constexpr RoomId kEndingRoom = 0x23;
    const eBgmReqNo next = RoomBgmReq(Sys.currentRoom);
    for (cBgm& channel : activeChannels) {
        // Music that the new room wants as well plays on, and takeBack finds it when control
        // resumes.
        if (!channel.isStopping() && !channel.playsMusic(next)) {
            channel.FadeOut(15);
        }
    }
    if (Sys.currentRoom != kStartRoom && Sys.currentRoom != kEndingRoom) {
        // With no current choice, the next one counts as a change even if the number is the same.
        // In the two excepted rooms the choice is kept and RoomMusic is not switched on here.
        roomBgm = kNoBgm;
        setFlag(SndFlag::RoomMusic);
    }
    controlCountdown_ = kStartCountdown;
}

void cSnd::controlRoomMusic() {
    // From 3, two calls return at 2 and 1, and the third acts at 0.
    if (--controlCountdown_ > 0) {
        return;
    }
    // Back to -1 each time, so that control goes on acting in each frame and the counter does not
    // run further down.
    controlCountdown_ = -1;
    if (const eBgmReqNo next = RoomBgmReq(Sys.currentRoom); next != kNoBgm && next != roomBgm) {
        changeRoomMusic(next);
    }
    if (Sys.currentRoom != 0) {
        endSpecialMusic();
    }
    duckRoomMusic();
}

void cSnd::changeRoomMusic(eBgmReqNo next) {
    for (cBgm& channel : activeChannels) {
        if (!channel.isStopping() && !channel.playsMusic(next)) {
            makeWayFor(next, channel);
        }
    }
    // While the delay runs, roomBgm keeps its old value, so controlRoomMusic comes back here each
    // frame. A delay of 50 lets 49 calls return and changes on the 50th; a delay of 0 drops to -1
    // and changes at once.
    if (--changeDelay_ > 0) {
        return;
    }
    roomBgm = next;
    changeDelay_ = 0;
    // Tried before a new channel is started, so held music goes on from where it paused and music
    // still sounding is not doubled.
    if (takeBack(next)) {
        return;
    }
    if (cBgm* channel = startChannel(eBgmPt::Music, {.number = next, .type = BgmType::Plain})) {
        channel->SetVolume(cAdx::kAllTracks, 0);
        channel->FadeIn(kFadeInFrames);
    }
}

void cSnd::makeWayFor(eBgmReqNo next, cBgm& channel) {
    constexpr u8 kLastStage = 8;
    // In the last stage music is faded out quickly and not held, even if it was held before. An
    // interlude as the next music, or BossC as the old, follows the rules below.
    if (StageOf(Sys.currentRoom) == kLastStage && !isInterlude(next) && !channel.playsMusic(Bgm::BossC)) {
        channel.FadeOut(10);
        return;
    }
    // Also keeps the repeated calls during a delay from starting the fade again and setting
    // changeDelay_ back.
    if (channel.isHeld() || channel.isFadingAway()) {
        return;
    }
    if (channel.playsMusic(Bgm::BossA) || channel.playsMusic(Bgm::BossC)) {
        channel.FadeOut(30);
        return;
    }
    // A part marked both slow and quick counts as slow.
    const bool slow = channel.GetPart().slowChange != 0;
    if (!slow && channel.GetPart().quickChange != 0) {
        changeDelay_ = 30;
        channel.FadeOut(40);
        return;
    }
    // Shorter than the fade, so the two overlap: a slow change starts the new music after 50
    // frames while the old one fades for 70.
    changeDelay_ = slow ? 50 : 0;
    const f32 frames = slow ? 70 : 30;
    // Held music can be resumed by takeBack once the interlude is over; faded music has to start
    // from its beginning.
    isInterlude(next) ? channel.Hold(BgmFlag::HeldForLater, frames) : channel.FadeOut(frames);
}

// True when a channel plays the music already, or does so again now.
bool cSnd::takeBack(eBgmReqNo number) {
    bool found = false;
    for (cBgm& channel : activeChannels) {
        if (channel.isStopping() || !channel.playsMusic(number)) {
            continue;
        }
        if (!channel.isHeld()) {
            // Only a Plain channel counts as the room's music; event music with the same number
            // does not stop a new channel from starting.
            found = found || (!channel.isFadingAway() && channel.request.type == BgmType::Plain);
        } else if (channel.GetPart().quickChange == 0) {
            // A channel may carry both hold bits. Held then decides the shorter fade of 15 frames,
            // and both bits are cleared, as one left over would keep the channel held.
            const bool paused = channel.flags.has(BgmFlag::Held);
            channel.Unhold(paused ? BgmFlag::ResumedFromHeld : BgmFlag::ResumedFromLater,
                           BgmFlag::Held | BgmFlag::HeldForLater, paused ? 15 : kFadeInFrames);
            found = true;
        }
    }
    return found;
}

// Fades out music whose reason is gone.
void cSnd::endSpecialMusic() {
    const bool inDuelRoom = Sys.currentRoom == 0x604 || Sys.currentRoom == 0x606;
    const bool inDuel = inDuelRoom && bgmState == eBgmState::Battle;
    // During a duel boss music ends even with a boss alive, in line with RoomBgmReq, which ignores
    // bosses in battle.
    const bool bossIsOver = inDuel || livingBossMusic() == kNoBgm;
    for (cBgm& channel : activeChannels) {
        // This runs each frame, so a fade under way must not be started again.
        if (channel.isStopping() || channel.isFadingAway()) {
            continue;
        }
        const bool playsBoss =
            std::ranges::any_of(kBossMusic, [&](const BossMusic& boss) { return channel.playsMusic(boss.music); });
        if (channel.playsMusic(Bgm::HeatMode) && !g_HeatSys.heatMode) {
            channel.FadeOut(60);
        } else if ((playsBoss && bossIsOver) || (channel.playsMusic(Bgm::Duel) && inDuelRoom && !inDuel)) {
            channel.FadeOut(20);
        }
    }
}

void cSnd::duckRoomMusic() {
    const bool ducks = flags.has(SndFlag::SlowMotionDuck);
    // The mark records which level the channel was last sent to. A channel that already has it is
    // skipped below, so each change of level starts one fade instead of one per frame.
    const BgmFlag mark = ducks ? BgmFlag::Ducked : BgmFlag::Unducked;
    for (cBgm& channel : activeChannels) {
        if (channel.isStopping() || !channel.playsMusic(roomBgm) || channel.isFadingAway() ||
            channel.flags.has(BgmFlag::HeldForLater | BgmFlag::HoldBits | mark)) {
            continue;
        }
        channel.FadeTo(ducks ? 0.2f : 1, 10);
        // The marks exclude each other; an old one left set would block the fade back.
        channel.flags.clear(BgmFlag::Ducked | BgmFlag::Unducked);
        channel.flags.set(mark);
    }
}
