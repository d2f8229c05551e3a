/*
 * Drives one map page with three uses: a viewer that marks the hero's area, a scene after a
 * cleared stage, and a choice of where to go next. open() sets up the use at hand, move() advances
 * it and control() reads the keys. The scene runs through phases shared by these methods: move()
 * reveals the icon and sends the marker along the route, control() accepts a choice once the panel
 * is up, and trans() draws the growing icon. The outcome is left in `request`, `destRoom` and
 * `returnPoint`.
 */
#include "ui/subscreen/map.h"

#include "base/float_math.h"
#include "core/sys.h"
#include "render/texture/vram_layout.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "sound/se_numbers.h"
#include "ui/cockpit/cockpit.h"
#include "ui/flat_draw.h"
#include "ui/layout/id_manager.h"
#include "ui/text/message.h"

namespace {

using Id = MapId;

// By stage 1 to 8.
constexpr f32 kStageRoute[kMapStageCount] = {0, 1, 3, 6, 8, 11.1f, 14, 15};

// By language and choice.
constexpr f32 kChoiceY[kLanguageCount][kMapChoiceCount] = {
    {21, 65, 109, 155}, {22, 66, 110, 156}, {22, 66, 110, 156}, {21, 66, 110, 156},
    {20, 64, 109, 155}, {21, 66, 110, 156}, {19, 63, 109, 154}, {22, 66, 110, 156},
};

constexpr f32 kMarkerLift = 16;
constexpr IdPoint kReturnPointMarker{255, 283};
constexpr f32 kTravelStep = 0.01f;
constexpr f32 kShineTravel = 623;
constexpr f32 kRevealStep = 0.1f;
constexpr s32 kLastCountedStage = 7;
constexpr u16 kMapRoom = 0x21;
constexpr u16 kFinalStageRoom = 0x802;
constexpr u16 kAfterFinalRoom = 0x806;

// A room number holds the stage in its high byte and the room within it in the low one: 0x802 is
// room 2 of stage 8.
constexpr s32 stageOf(u16 room) {
    return room >> 8;
}

// Stage 5 has a second icon, stage 8 none.
std::span<const Id> iconsOf(s32 stage) {
    static constexpr Id kIcons[][2] = {{Id::Icons, Id::Icons},
                                       {Nth(Id::Icons, 1), Nth(Id::Icons, 1)},
                                       {Nth(Id::Icons, 2), Nth(Id::Icons, 2)},
                                       {Nth(Id::Icons, 3), Nth(Id::Icons, 3)},
                                       {Nth(Id::Icons, 4), Id::SecondIcon},
                                       {Nth(Id::Icons, 5), Nth(Id::Icons, 5)},
                                       {Nth(Id::Icons, 6), Nth(Id::Icons, 6)}};
    if (stage < 1 || stage > kLastCountedStage) {
        return {};
    }
    // Both columns are filled for each stage, but the length decides what is used, so the repeated
    // icon is never returned.
    return std::span<const Id>(kIcons[stage - 1], stage == 5 ? 2 : 1);
}

u16 doorTarget() {
    return Door.pending.room;
}

}  // namespace

cVec cSubScrMap::Route(f32 t) {
    const IdPoint point = MapRouteAt(t);
    return {point.x, point.y, 0, 1};
}

u16 cSubScrMap::AreaName(u16 room) {
    const s32 stage = stageOf(room);
    if (stage == 0) {
        return map_message::kCasino;
    }
    // Each stage has a block of 16 names: room 0x203 takes the base + 32 + 3. Numbers past the
    // table's end are held at the casino's name, the last one.
    return static_cast<u16>(std::min<s32>(map_message::kAreaNames + 16 * stage + (room & 0xff), map_message::kCasino));
}

u16 cSubScrMap::NextStageRoom(u16 current) {
    s32 stage = 1;
    // Stops at the first stage not cleared, even if later ones are. With 1 to 3 cleared the answer
    // is 0x400; with 1 to 7 it is 0x802, and with all eight 0x806. With none cleared the caller's
    // room comes back unchanged.
    while (stage <= kMapStageCount && CoreSave.ckClearStage(static_cast<u16>(stage))) {
        ++stage;
    }
    if (stage == 1) {
        return current;
    }
    if (stage <= kLastCountedStage) {
        return static_cast<u16>(stage << 8);
    }
    return stage == kMapStageCount ? kFinalStageRoom : kAfterFinalRoom;
}

f32 cSubScrMap::RouteOfStage(s32 stage) {
    return stage >= 1 && stage <= kMapStageCount ? kStageRoute[stage - 1] : 0;
}

s32 cSubScrMap::reset() {
    cSubScrBase::reset();
    step = {};
    return sub_scr_request::kCloseAll;
}

void cSubScrMap::open() {
    cSubScrBase::open();
    destRoom = returnPoint = 0;
    if (bindFile(kMapFile)) {
        restartAnim();
        setPackedMessData(kMapFile.slot, kMapTextSet);
        request = RequestOf(eSubScrId::Map);
    }
    for (s32 stage = 1; stage <= kMapStageCount; ++stage) {
        showStage(stage, CoreSave.ckClearStage(static_cast<u16>(stage)));
    }
    choiceShown = false;
    travel = 0;
    // The viewer and the stage scene start on item 0. The destination page keeps the item from
    // before, which setUpDestination() may still have to correct.
    if (use() == Use::Viewer) {
        item = 0;
        placeAtRoom(Sys.gameFlags.has(GameFlag::ExtraGame) ? Sys.prevRoom : Sys.currentRoom);
    } else if (use() == Use::StageCleared) {
        item = 0;
        setUpStageClear();
    } else {
        Cockpit->plBar.initData();
        setUpDestination();
    }
}

void cSubScrMap::showStage(s32 stage, bool shown) {
    for (const Id icon : iconsOf(stage)) {
        element(icon).show(shown);
    }
    // Stage 8 has a label though it has no icon, so this stands outside the loop.
    element(Nth(Id::Labels, stage - 1)).show(shown);
}

void cSubScrMap::setTitle(u16 message) {
    element(Id::Title).messNo = element(Id::TitleShadow).messNo = message;
}

void cSubScrMap::placeMarker(f32 x, f32 y) {
    element(Id::Marker).setPos(x, y);
}

void cSubScrMap::placeAtRoom(u16 room) {
    const s32 stage = stageOf(room);
    // A stage without a point leaves the marker where it was, but the title still changes.
    if (stage < static_cast<s32>(std::size(kMapStagePoints))) {
        placeMarker(kMapStagePoints[stage].x, kMapStagePoints[stage].y);
    }
    setTitle(AreaName(room));
}

void cSubScrMap::setUpStageClear() {
    destRoom = NextStageRoom(destRoom);
    Message.insertMessNo = AreaName(doorTarget());
    setTitle(map_message::kChoiceTitle);
    clearedCount = 0;
    // Counts the unbroken run of cleared stages from the first and stops at 7, so the stage after
    // it still has a place on the route.
    while (clearedCount < kLastCountedStage && CoreSave.ckClearStage(static_cast<u16>(clearedCount + 1))) {
        ++clearedCount;
        showStage(clearedCount, true);
    }
    // The marker travels from the last cleared stage to the next: after two stages, from 1 to 3 on
    // the route. With none cleared both ends are 0 and it stands still.
    routeFrom = clearedCount == 0 ? 0 : RouteOfStage(clearedCount);
    routeTo = clearedCount == 0 ? 0 : RouteOfStage(clearedCount + 1);
    const cVec start = Route(routeFrom);
    placeMarker(start.x, start.y - kMarkerLift);
}

void cSubScrMap::setUpDestination() {
    destRoom = NextStageRoom(destRoom);
    const s32 stage = stageOf(doorTarget());
    if (stage < static_cast<s32>(std::size(kMapStagePoints))) {
        markerX = kMapStagePoints[stage].x;
        markerY = kMapStagePoints[stage].y;
    }
    placeMarker(markerX, markerY);
    Message.insertMessNo = AreaName(doorTarget());
    setTitle(map_message::kChoiceTitle);
    // The save row is hidden after a load, so a cursor left there would point at nothing.
    if (Sys.gameFlags.has(GameFlag::SaveLoaded) && item == base::toNumber(Choice::Save)) {
        item = base::toNumber(Choice::NextStage);
    }
}

void cSubScrMap::move() {
    element(Id::Money).number = CoreSave.getGold();
    element(Id::MoneyFrame).show();
    if (use() == Use::Viewer) {
        placeAtRoom(Sys.gameFlags.has(GameFlag::ExtraGame) ? Sys.prevRoom : Sys.currentRoom);
    } else if (use() == Use::StageCleared) {
        moveStageClear();
    } else {
        showChoice();
        element(Nth(Id::Choices, 0)).show(!Sys.gameFlags.has(GameFlag::SaveLoaded));
    }
    cIDBase::move();
}

void cSubScrMap::moveStageClear() {
    // Start runs on into Reveal, and a finished Reveal into Travel, within the same call. Chosen
    // and Done take a call each, so step[0] advances on the second call after a choice.
    if (phase() == Phase::Start) {
        element(Id::Money).hide();
        step[2] = 0;
        setPhase(Phase::Reveal);
    }
    if (phase() == Phase::Reveal) {
        revealIcon();
    }
    if (phase() == Phase::Travel) {
        travelRoute();
    } else if (phase() == Phase::Chosen) {
        setPhase(Phase::Done);
    } else if (phase() == Phase::Done) {
        ++step[0];
        setPhase(Phase::Start);
    }
}

// The icon of the stage that was cleared last grows into view, in two halves.
void cSubScrMap::revealIcon() {
    // Nothing to reveal without a cleared stage. Past this point the count is 1 to 7, and each of
    // these stages has an icon, so front() below is valid.
    if (clearedCount < 1) {
        setPhase(Phase::Travel);
        return;
    }
    // step[2] marks that the halves have been set up. Without it their progress would return to 0
    // on each call and the reveal would never end.
    if (step[2] == 0) {
        const cIDWork& icon = element(iconsOf(clearedCount).front());
        for (Reveal& half : reveal) {
            half = {.x = icon.dispX, .y = icon.dispY, .progress = 0, .size = icon.sizeX};
        }
        step[2] = 1;
    }
    // The second half waits until the first is full. At 0.1 a call, each takes about ten calls.
    Reveal& growing = reveal[0].progress < 1 ? reveal[0] : reveal[1];
    growing.progress = std::min(growing.progress + kRevealStep, 1.0f);
    if (reveal[1].progress < 1) {
        return;
    }
    for (s32 stage = 1; stage <= clearedCount; ++stage) {
        showStage(stage, true);
    }
    setPhase(Phase::Travel);
}

void cSubScrMap::travelRoute() {
    // Once the choice is up, showChoice() places the marker. `travel` starts again from 0 later,
    // and without this test the marker would run the route anew.
    if (!choiceShown) {
        const cVec point = Route(routeFrom + (routeTo - routeFrom) * std::min(travel, 1.0f));
        markerX = point.x;
        markerY = point.y - kMarkerLift;
        placeMarker(markerX, markerY);
    }
    cIDWork& shine = element(Id::Shine);
    shine.localX = shine.param->x + kShineTravel * travel;
    travel += kTravelStep;
    // After about a hundred calls the marker has arrived and the panel opens for good. `travel`
    // goes on to 2 and then restarts, which keeps the shine sweeping.
    if (travel > 1) {
        choiceShown = true;
    }
    if (travel > 2) {
        travel = 0;
    }
    if (choiceShown) {
        showChoice();
    }
}

void cSubScrMap::showChoice() {
    element(Id::ChoicePanel).show();
    const auto language = std::clamp(static_cast<s32>(Sys.language), 0, kLanguageCount - 1);
    // The language and the item are both clamped, so neither can index outside the table.
    element(Id::ChoiceCursor).localY = kChoiceY[language][std::clamp<s32>(item, 0, kMapChoiceCount - 1)];
    // The rows up to NextStage show the destination's marker, while both return points share one
    // fixed spot.
    if (item <= base::toNumber(Choice::NextStage)) {
        placeMarker(markerX, markerY);
    } else {
        placeMarker(kReturnPointMarker.x, kReturnPointMarker.y);
    }
}

void cSubScrMap::control() {
    if (use() == Use::Viewer) {
        if (pressed(Key::Cancel)) {
            request = sub_scr_request::kBack;
        } else if (pressed(kMenuKey)) {
            sound(CoreSe::Cancel);
            request = sub_scr_request::kCloseAll;
        }
    } else if (use() == Use::StageCleared) {
        // Keys are ignored until the marker has arrived, so the scene cannot be cut short by an
        // early press.
        if (phase() == Phase::Travel && choiceShown) {
            choose(false);
        }
    } else {
        choose(Sys.gameFlags.has(GameFlag::SaveLoaded));
    }
}

// After a load there is nothing to save, and the save row is passed over.
void cSubScrMap::choose(bool lockedSave) {
    const s16 first = lockedSave ? 1 : 0;
    const s16 count = static_cast<s16>(kMapChoiceCount - first);
    if (repeated(kUpKeys | kDownKeys)) {
        sound(CoreSe::Cursor);
        const s16 by = repeated(kUpKeys) ? -1 : 1;
        // Wraps within the allowed rows; adding the count keeps the remainder from going negative.
        // With saving locked, up from row 1 gives 1 + (0 - 1 + 3) % 3 = 3.
        item = static_cast<s16>(first + (item - first + by + count) % count);
    }
    if (!pressed(Key::Decide)) {
        return;
    }
    sound(CoreSe::Decide);
    // The default for the choices that leave the page; Save replaces it below.
    request = sub_scr_request::kCloseAll;
    switch (static_cast<Choice>(item)) {
        case Choice::Save:
            request = sub_scr_request::kSave;
            destRoom = kNoDestination;
            break;
        case Choice::NextStage:
            // After a cleared stage, or in the map room itself, the progress record decides the
            // room. Elsewhere it is the room of the pending door.
            if (use() == Use::StageCleared || Sys.currentRoom == kMapRoom) {
                destRoom = NextStageRoom(destRoom);
            } else {
                destRoom = doorTarget();
            }
            break;
        case Choice::EastPoint:
            destRoom = kToReturnPoint;
            returnPoint = 1;
            break;
        case Choice::WestPoint:
            destRoom = kToReturnPoint;
            returnPoint = 0;
            break;
    }
    if (use() == Use::StageCleared) {
        // Hands over to moveStageClear(), which ends the scene from this phase.
        setPhase(Phase::Chosen);
    }
}

void cSubScrMap::trans() {
    if (use() == Use::StageCleared && phase() == Phase::Reveal) {
        for (u32 half = 0; half < reveal.size(); ++half) {
            const Reveal& part = reveal[half];
            // Width and texture range grow together, so the picture is uncovered from the left and
            // not stretched: at size 64 and progress 0.5, 32 units show the left half of the
            // texture.
            const f32 width = part.size * part.progress;
            DrawFlatQuad(IDSys->getTexAddr(kMapFile.slot, kMapRevealTextures[half]), vram::kTextImages,
                         {part.x - part.size / 2, part.y - part.size / 2, width, part.size}, {0, 0, part.progress, 1},
                         kPlainColor, kFlatPriority);
        }
    }
    cIDBase::trans();
}

void cSubScrMap::close() {
    cSubScrBase::close();
    unbindFile(kMapFile);
}
