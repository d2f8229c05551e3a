// The title room: the logo and the menu, over a slow walk down the street.
#include "rooms/r020.h"

#include "core/package.h"
#include "menu.h"
#include "platform/host/settings.h"
#include "render/screen/sprite_draw.h"
#include "room_script.h"
#include "scenario/door/room_jump.h"
#include "scenario/screen_fades.h"
#include "sound/music/room_music_table.h"
#include "ui/subscreen/sub_scr.h"

using namespace title;

namespace {

constexpr f32 kFirstRowY = 230;
constexpr f32 kRowPitch = 26;
constexpr f32 kHintY = 420;

constexpr u32 kHighlight = 0x802028c0;

// Priorities within the layer; the larger lies behind.
enum Depth : u32 { kFront = 1, kBehindText, kBack };

u16 chosenRow = kNewGame;

void drawLine(u16 text, f32 y, f32 size) {
    menu::drawText(Message.getRoomMessNo(text), menu::kCentreX, y, menu::Anchor::Centre, size, kFront);
}

constexpr f32 rowY(f32 row) {
    return kFirstRowY + kRowPitch * row;
}

void drawMenu() {
    constexpr f32 kRows = kRowCount;
    ScrDraw->drawTexCentre(SearchData(Sys.roomPackage, kLogoTag), menu::kCentreX, 112, 448, 128, 0, 0, 1, 1,
                           kPlainColor);
    menu::drawBand(rowY((kRows - 1) / 2), kRowPitch * (kRows + 0.5f), 230, menu::kShade, kBack);
    menu::drawBand(rowY(chosenRow), kRowPitch, 170, kHighlight, kBehindText);
    for (u16 row = 0; row < kRowCount; ++row) {
        drawLine(row, rowY(row), row == chosenRow ? 1 : 0.85f);
    }
    menu::drawCaption(Message.getRoomMessNo(kKeysHint), kHintY, 0.7f);
}

// At the room's first entry in the room jump table.
void startNewGameIn(RoomId room, JumpFlag fade = JumpFlag::BlackFade) {
    cVec entry;
    cRoomJump().setNextPos(room, 0, &entry);
    script::startNewGame(room, {entry.x, entry.y, entry.z}, entry.w, fade);
}

void chooseRow() {
    do {
        script::wait(1);
        chosenRow = static_cast<u16>(menu::movedCursor(chosenRow, kRowCount));
    } while (!menu::pressed(Key::Decide | Key::Start));
    menu::playSe(CoreSe::Decide);
}

void startInWantedRoom() {
    startNewGameIn(*platform::settings().startRoom, {});
}

// The title's own option page, and the extras' movies; back on the menu when they close.
void openPage(eSubScrId page) {
    SubScr->SubScrOn(page, 1, 0);
    script::waitUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); });
}

bool staysOnTitle(u16 row) {
    return row == kLoadGame || row == kOptions || row == kExtras;
}

void runMenu() {
    Snd.BgmEventStart(Bgm::Title);
    FadeFromBlack();
    for (chooseRow(); staysOnTitle(chosenRow); chooseRow()) {
        if (chosenRow == kLoadGame) {
            script::offerLoad();
        } else {
            openPage(chosenRow == kOptions ? eSubScrId::OptionT : eSubScrId::Bonus);
        }
    }
    startNewGameIn(chosenRow == kNewGame         ? kFirstRoom
                   : chosenRow == kRenderGallery ? kRenderGalleryRoom
                   : chosenRow == kEffectGallery ? kEffectGalleryRoom
                                                 : kBrawlRoom);
}

}  // namespace

extern "C" void R020Init() {
    Sys.eventFlags.set(EventFlag::Title);
    Sys.eventFlags.clear(EventFlag::PauseBlocked);  // set in the galleries
    g_Sce->setCam(kCamera);
    // `--room` holds for the first start only, so that the title can be reached.
    const RoomId wanted = platform::settings().startRoom.value_or(kStartRoom);
    const bool skipsMenu = wanted != kStartRoom && !Sys.gameFlags2.has(GameFlag2::AfterSoftReset);
    script::start(skipsMenu ? startInWantedRoom : runMenu);
}

extern "C" void R020Move() {
    Sys.objFlags2.set(HideFlag::Cockpit);
    if (!Sys.saveFlags.has(SaveFlag::MenuOpen) && !Sys.eventFlags.has(EventFlag::SubScreenOpen)) {
        drawMenu();
    }
}
