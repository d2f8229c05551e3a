// Room 0x20: the empty street behind the title's logo and menu.
#include "disc/formats/event_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/room_text.h"
#include "rooms/r020.h"

namespace disc {

namespace {

Image logo() {
    using namespace paint;
    // The stroke under the letters tapers to a point at x 20 and 492 and is 10 high in its middle,
    // from 107 to 117.
    return Canvas(512, 128)
        .inked(polygon({{20, 112}, {256, 107}, {492, 112}, {256, 117}}), kCrimson)
        .letter("VELNORI", 256, 56, {.height = 96, .stretch = 0.98f, .slant = 0.18f},
                downward(26, kPaleGold, 100, kGold.mixedWith(kCrimson, 0.35f)), 4);
}

}  // namespace

void addTitleRoom(SampleDisc& disc) {
    using namespace title;
    constexpr u16 kWalkFrames = 1800;
    SampleRoom& room = disc.room(kStartRoom);
    // The set is built once, on the first call, and shared as const by whoever asks for it.
    streetSet().addTo(room);
    room.package.add("SSD", streetEffects());
    // Eye and aim both go 25 along z, so the aim stays 20 ahead, while their x cross over between
    // -1 and 1, which turns the view slowly.
    const Blob walk = writeCameraShot(kWalkFrames, {{-1, 1.5f, -20}, {1, 4, 0}, 48}, {{1, 1.7f, 5}, {-1, 4, 25}, 48});
    // The camera shot sits in a package of its own inside the room's; the logo goes into the
    // room's directly.
    room.package.add("CMP", PackageWriter().add(kCamera, walk).build()).add(kLogoTag, writeTim2(logo()));
    addRoomMessages(room, MessageTexts{{kNewGame, "New game"},
                                       {kLoadGame, "Load game"},
                                       {kRenderGallery, "Rendering gallery"},
                                       {kEffectGallery, "Effect gallery"},
                                       {kBrawl, "Brawl"},
                                       {kOptions, "Options"},
                                       {kExtras, "Extras"},
                                       {kKeysHint, "{up-down} Arrow keys choose     {start} Enter starts"}});
}

}  // namespace disc
