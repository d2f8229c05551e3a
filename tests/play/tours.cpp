#include "play/tours.h"

#include <fnmatch.h>

#include "core/debug/debug_text.h"
#include "core/disc/file_names.h"
#include "core/flow/resident_data.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "disc/formats/placement_writer.h"
#include "enemy/appearance.h"
#include "enemy/cloth/em_cloth.h"
#include "enemy/em00/em00_kinds.h"
#include "enemy/placement.h"
#include "enemy/rider/em_rider.h"
#include "game/game.h"
#include "minigame/dog_race/dog_race_screens.h"
#include "platform/host/settings.h"
#include "play/random_player.h"
#include "player/pl00.h"
#include "rooms/carry_cues.h"
#include "rooms/r000.h"
#include "rooms/r003.h"
#include "rooms/r005.h"
#include "rooms/r006.h"
#include "rooms/r020.h"
#include "rooms/r102.h"
#include "rooms/r103.h"
#include "rooms/r104.h"
#include "rooms/r105.h"
#include "rooms/r106.h"
#include "rooms/r200.h"
#include "rooms/r403.h"
#include "rooms/r700.h"
#include "rooms/rf09.h"
#include "rooms/roster_cues.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "sound/movie/movie_table.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/subscreen/sub_scr.h"

using platform::settings;

// The steps that tours are made of.
class Tourist {
public:
    struct Stuck {};

    Tourist(const std::string& path, const disc::Blob& archive, u32 seed)
        : path(path), seed(seed), archive_(archive), player_(seed) {
        game.framesPerPicture = draws() ? 499 : 37;
        player_.shunned = Button::Start;
        for (s32 index = 0; index < kLanguageCount; ++index) {
            const Language language{index};
            if (path == LanguageFileName(language).c_str() || (language == Language::Korean && has("_ko/"))) {
                settings().language = index;
            }
        }
    }

    bool has(const char* text) const { return path.find(text) != path.npos; }

    // For an object's file.
    eObjId objId() const {
        eObjId id = 0;
        while (FileNameFromObjId(id) != std::string_view(path)) {
            ++id;
        }
        return id;
    }

    void powerOn() { game.powerOnWithArchive(archive_, draws()); }

    void startIn(RoomId room) {
        settings().startRoom = room;
        powerOn();
        regainControl();
        game.runUntil([&] { return Sys.currentRoom == room; }, 100);
        regainControl();
        if (Sys.currentRoom != room) {
            jumpTo(room);
        }
    }

    void jumpTo(RoomId room) {
        cScenario::beginRoomJumpForce(room, {}, 0, kDoorKindDirect, {}, true);
        game.runUntil([] { return Game.state != cGame::State::GameLoop; }, 100);
        regainControl();
    }

    // Confirms and skips whatever holds the game up.
    void regainControl() {
        constexpr Button kButtons[] = {Button::Circle, Button::Cross, Button::Circle, Button::Start, Button::Triangle};
        for (u32 tap = 0; isHeldUp(); ++tap) {
            if (tap == kMostTaps) {
                throw Stuck();
            }
            game.tap(kButtons[tap / 8 % std::size(kButtons)]);
        }
    }

    void standAt(const cVec& place, f32 heading = 0) {
        game.runUntil([] { return !Sys.player || Sys.player->isIn(PlAction::Stand); }, 90);
        if (Sys.player) {
            cScenario::moveObjPos(Sys.player, place.x, place.y, place.z, heading);
        }
    }

    // Presses the action button there, and looks at what comes of it.
    void use(const cVec& place, f32 heading = 0) {
        standAt(place, heading);
        game.run(3);
        game.tap(Button::Circle);
        look(20);
        regainControl();
    }

    // The last of these frames is drawn.
    void look(int frames) {
        game.run(frames - 1);
        const std::optional<u32> usual = std::exchange(game.framesPerPicture, 1);
        game.run(1);
        game.framesPerPicture = usual;
    }

    void playAtRandom(int frames) {
        for (; frames > 0; --frames) {
            WholeGame::hold(player_.nextInput());
            game.run(1);
        }
        WholeGame::hold({});
    }

    void fightAt(const cVec& place, f32 heading) {
        standAt(place, heading);
        for (int tap = 0; tap < 25; ++tap) {
            game.tap(tap < 15 ? Button::Square : seed % 2 == 0 ? Button::Triangle : Button::Cross);
        }
        look(1);
        playAtRandom(120);
        regainControl();
    }

    // Whatever loads a file has to run in a task.
    void runScript(std::function<void()> script) {
        script_ = std::move(script);
        g_Sce->taskExec([](void* self) { static_cast<Tourist*>(self)->script_(); }, this, cScenario::kAnySlot);
        look(20);
    }

    const std::string path;
    const u32 seed;
    WholeGame game;

private:
    static constexpr u32 kMostTaps = 1500;

    // The sanitizer makes one rasterised picture cost as much as a whole tour.
    bool draws() const { return seed % 7 == 0; }

    static bool isHeldUp() {
        return Game.state != cGame::State::GameLoop || Sys.gameFlags.has(GameFlag::GameOver) ||
               Sys.saveFlags.has(SaveFlag::MenuOpen) ||
               Sys.eventFlags.has(EventFlag::Running | EventFlag::RoomJump | EventFlag::SubScreenOpen);
    }

    const disc::Blob& archive_;
    RandomPlayer player_;
    std::function<void()> script_;
};

namespace {

constexpr RoomId kYard = 0x100;
constexpr cVec kBeforeSparringPartner{3.2f, 0, 0.9f};

void watchMovie(Tourist& tourist) {
    tourist.powerOn();
    tourist.look(40);
    tourist.game.runUntil([] { return Game.state == cGame::State::GameLoop; }, 90);
    tourist.regainControl();
}

void chooseLanguage(Tourist& tourist) {
    settings().selectLanguage = true;
    settings().startRoom = kStartRoom;
    tourist.powerOn();
    tourist.game.runUntil([] { return Sys.pad.port[0].stickAsPad && Sys.pad.port[0].ready; }, 300);
    tourist.game.run(2);
    for (const Button button : {Button::Down, Button::Cross, Button::Down, Button::Cross, Button::Up, Button::Cross,
                                Button::Triangle, Button::Triangle, Button::Up, Button::Cross}) {
        tourist.game.tap(button);
        tourist.look(2);
    }
    tourist.regainControl();
}

void useTitle(Tourist& tourist) {
    tourist.startIn(kStartRoom);
    tourist.look(90);
    tourist.game.tap(Button::Down);
    tourist.use({});
    tourist.game.tap(Button::Up);
    tourist.use({});
    tourist.look(20);
}

void spar(Tourist& tourist) {
    tourist.startIn(kYard);
    tourist.fightAt(kBeforeSparringPartner, 0);
}

void visitYard(Tourist& tourist) {
    spar(tourist);
    tourist.use({9.2f, 0, -2.0f + 3 * static_cast<f32>(tourist.seed % 3)}, kHalfPi);
    tourist.use({-2.4f, 0, -2});
    tourist.use({0, 0, 11});
}

// Plays the extra that the file is, from the bonus page of a language whose table names it there.
void playBonusMovie(Tourist& tourist) {
    constexpr s32 kFirstBonusMovie = 2;
    constexpr s32 kEuropeanThirdMovie = 5;
    constexpr s32 kLanguageOrder[] = {1, 2, 3, 4, 5, 6, 0, 7};  // the sample disc is first of all in US English
    s8 cursor = -1;
    for (const s32 index : kLanguageOrder) {
        const bool fourEntries = index == 0 || index == 1 || index == 7;
        for (s8 entry = 0; entry < (fourEntries ? 4 : 3) && cursor < 0; ++entry) {
            const s32 movie = index > 1 && entry == 2 ? kEuropeanThirdMovie : entry + kFirstBonusMovie;
            if (tourist.path == MovieEntry(Language{index}, movie)->name) {
                settings().language = index;
                cursor = entry;
            }
        }
    }
    tourist.startIn(kYard);
    Sys.gameFlags2.set(GameFlag2::BonusMovies);
    SubScr->SubScrOn(eSubScrId::Bonus, 1, 0);
    tourist.game.runUntil([] { return SubScr->state == cSubScr::State::Run; }, 60);
    SubScr->bonus.cursor = cursor;
    SubScr->bonus.request = sub_scr_request::kMovie;
    tourist.game.runUntil([] { return SubScr->state == cSubScr::State::Movie; }, 60);
    tourist.game.runUntil([] { return SubScr->state == cSubScr::State::Run; }, 300);
    // Back, with the language's own key, once each fade is over: any other key might start the movie again.
    const bool eastern = Sys.language == Language::Japanese || Sys.language == Language::Korean;
    for (int tries = 0; tries < 10 && Sys.eventFlags.has(EventFlag::SubScreenOpen); ++tries) {
        tourist.game.tap(eastern ? Button::Cross : Button::Triangle);
        tourist.game.run(40);
    }
    tourist.regainControl();
}

// Opens the pause menu, looks through the photos and into the pages behind it, and goes back to the game.
void browsePauseMenu(Tourist& tourist) {
    tourist.startIn(kYard);
    CoreSave.setClearStage(6);  // every photo is there
    const std::size_t number = tourist.path.find("tex0");
    const u32 photo =
        number == std::string::npos ? 2 + tourist.seed % 3 : std::stoul(tourist.path.substr(number + 3, 3));
    // The pages that only modules open.
    for (const auto& [name, id] : {std::pair{"idsubscroptionT", eSubScrId::OptionT},
                                   {"idsubscrbonus", eSubScrId::Bonus},
                                   {"idskillshopIn", eSubScrId::ShopEntrance},
                                   {"idskillshop.", eSubScrId::ShopMain}}) {
        if (tourist.has(name)) {
            SubScr->SubScrOn(id, 0, 0);
            tourist.playAtRandom(90);
            // The shop goes back to its entrance, and the entrance closes, each on the menu key once its fade is over.
            for (int tries = 0; tries < 10 && Sys.eventFlags.has(EventFlag::SubScreenOpen); ++tries) {
                tourist.game.tap(Button::Start);
                tourist.game.run(40);
            }
            tourist.regainControl();
        }
    }
    for (u32 entry = 0; entry < 4; ++entry) {
        for (int tries = 0; tries < 10 && !Sys.eventFlags.has(EventFlag::SubScreenOpen); ++tries) {
            tourist.game.tap(Button::Start);
            tourist.game.run(10);
        }
        tourist.game.runUntil([] { return SubScr->state == cSubScr::State::Run; }, 60);
        for (u32 press = 0; press < photo; ++press) {
            tourist.game.tap(Button::R1);
        }
        tourist.game.run(30);
        for (u32 step = 0; step < entry; ++step) {
            tourist.game.tap(Button::Down);
        }
        tourist.game.tap(Button::Circle);
        tourist.playAtRandom(60);
        tourist.regainControl();
    }
}

void watchScene(Tourist& tourist) {
    tourist.standAt({0, 0, 7});
    tourist.game.runUntil([] { return Sys.eventFlags.has(EventFlag::Scene); }, 100);
    tourist.game.runUntil([] { return !Sys.eventFlags.has(EventFlag::Scene); }, tourist.has("event/") ? 400 : 40);
    tourist.regainControl();
}

void save(Tourist& tourist) {
    tourist.use(street::kShrinePlace + cVec{0, 0, -1.3f});
}

void die(Tourist& tourist) {
    if (Sys.player) {
        CoreSave.setVital(1);
        Sys.player->vital = 1;
    }
    tourist.standAt(street::kFirePit);
    tourist.game.runUntil([] { return Sys.gameFlags.has(GameFlag::GameOver); }, 200);
    tourist.look(40);
    tourist.regainControl();
}

template <auto... Steps>
void inStreet(Tourist& tourist) {
    tourist.startIn(street::kRoom);
    (Steps(tourist), ...);
}

void brawl(Tourist& tourist) {
    tourist.fightAt(tourist.seed % 2 == 0 ? cVec{2.2f, 0, -4.3f} : cVec{0, 0, -11.9f}, kPi);
    tourist.fightAt({3.9f, 0, 1.4f}, 0);
}

void visitExtraGame(Tourist& tourist) {
    tourist.startIn(roster::kExtraGameRoom);
    tourist.use(roster::kWayBackPlace);
}

void leaveStreet(Tourist& tourist) {
    tourist.use({0, 0, -23}, kPi);
}

void wearCostume(Tourist& tourist) {
    tourist.startIn(kYard);
    u8 costume = 0;
    while (HeroFileId(costume) != tourist.objId() && HeroSecondFileId(HeroFileId(costume)) != tourist.objId()) {
        ++costume;
    }
    CoreSave.setCostumeNo(costume);
    tourist.jumpTo(kYard);
    tourist.fightAt(kBeforeSparringPartner, 0);
}

void meetBystander(Tourist& tourist) {
    tourist.startIn(kYard);
    tourist.runScript([&] {
        const auto& list = *std::ranges::find(kAppearanceLists, tourist.objId(), &AppearanceList::objId);
        std::vector<disc::Placement> people;
        for (const eObjId kind : list.kinds) {
            const auto number = static_cast<u8>(people.size());
            if (kind != 0) {
                people.push_back({.objId = list.objId,
                                  .kind = kind,
                                  .position = {0.9f * number, 0, -5},
                                  .setNo = number,
                                  .pattern = static_cast<u8>((tourist.seed + number) % 8)});
            }
        }
        static disc::Blob placements = disc::writePlacements(people);
        g_EmSet.rewriteDataSet(placements);
        g_EmSet.setEmAll();
    });
    tourist.fightAt({0, 0, -6}, 0);
}

void wearGarment(Tourist& tourist);

// Every kind that a main enemy's package lists, or the first package that lists a voice bank's kind, in the back lot
// in place of its gang.
// Other enemies' packages are worn.
void meetMainEnemy(Tourist& tourist) {
    const bool voices = tourist.path.starts_with("se/");
    const eObjId voiced = voices ? static_cast<eObjId>(0x200 + std::stoi(tourist.path.substr(5, 2), nullptr, 16)) : 0;
    const auto lists = [&](const AppearanceList& list) {
        return Em00Kinds::kObjIds.has(list.objId) &&
               (voices ? std::ranges::count(list.kinds, voiced) != 0 : list.objId == tourist.objId());
    };
    const auto* found = std::ranges::find_if(kAppearanceLists, lists);
    if (found == std::end(kAppearanceLists)) {
        wearGarment(tourist);
        return;
    }
    const AppearanceList& list = *found;
    tourist.startIn(backLot::kRoom);
    tourist.runScript([&] {
        std::vector<disc::Placement> fighters;
        for (const eObjId kind : list.kinds) {
            const auto number = static_cast<u8>(fighters.size());
            if (kind != 0 && (!voices || kind == voiced)) {
                fighters.push_back(
                    {.objId = list.objId, .kind = kind, .position = {1.5f * number, 0, -4}, .setNo = number});
            }
        }
        static disc::Blob placements;
        placements = disc::writePlacements(fighters);
        g_EmSet.rewriteDataSet(placements);
        g_EmSet.setEmAll();
    });
    tourist.fightAt({0, 0, -5}, 0);
}

void visitBackLot(Tourist& tourist) {
    tourist.startIn(backLot::kRoom);
    tourist.fightAt({0, 0, -4}, 0);
}

// A wave is called in at its station, and the squad drilled on the mat.
void visitSparringHall(Tourist& tourist) {
    using namespace sparringHall;
    tourist.startIn(kRoom);
    const u16 station = static_cast<u16>(tourist.seed % std::size(kStations));
    tourist.standAt(kStations[station]);
    tourist.look(10);
    tourist.standAt(kDrillMatPlace);
    tourist.fightAt(kStations[station], 0);
}

void visitPerch(Tourist& tourist) {
    tourist.startIn(perch::kRoom);
    tourist.fightAt({0, 0, -1}, kPi);
}

void visitStillPropsRoom(Tourist& tourist) {
    tourist.startIn(0xf08);
    tourist.playAtRandom(100);
}

template <u16 Room>
void visitWorks(Tourist& tourist) {
    tourist.startIn(Room);
    tourist.fightAt({0, 0, -6}, 0);
    tourist.playAtRandom(80);
}

void visitShotRoom(Tourist& tourist) {
    tourist.startIn(shotRoom::kRoom);
    tourist.playAtRandom(120);
}

void visitSandPit(Tourist& tourist) {
    tourist.startIn(sandPit::kRoom);
    tourist.fightAt({-8, 0, -4.5f}, kHalfPi);
    tourist.use({-10.5f, 0, -4.5f}, -kHalfPi);
}

// The pads move him about, and the mark gives him a weapon.
void visitConjuringSpot(Tourist& tourist) {
    tourist.startIn(carry::kSpotRoom);
    tourist.fightAt(carry::kPads[1], 0);
    tourist.fightAt(carry::kConjurePlace, 0);
    tourist.use({0, 0, -7}, kPi);
}

void wearGarment(Tourist& tourist) {
    tourist.startIn(kYard);
    tourist.runScript([&] {
        // A main enemy's id without a list of its own makes a main enemy, not a garment.
        cObj* object = CreateObj(tourist.objId());
        auto* garment = dynamic_cast<cEmGarment*>(object);
        if (garment && garment->Initialize()) {
            garment->SetParent(Sys.player, 2);
        } else {
            ReleaseObj(object);
        }
    });
    tourist.playAtRandom(100);
}

// A stage object or a piece of scenery, set up beside the hero, who then plays at random.
void meetStageObject(Tourist& tourist) {
    tourist.startIn(kYard);
    tourist.runScript([&] {
        auto* object = dynamic_cast<cGameObj*>(CreateObj(tourist.objId()));
        if (object && object->Initialize()) {
            object->setPos(*Sys.player->getPos() + cVec{0, 0, 3});
            object->setRot({0, 0, 0});
        }
    });
    tourist.playAtRandom(100);
}

void visitHall(Tourist& tourist) {
    tourist.startIn(roster::kHallRoom);
    tourist.standAt({0, 0, -9});
    tourist.playAtRandom(60);
    tourist.use(roster::kHallDoor, kPi);
}

void mountRider(Tourist& tourist) {
    tourist.startIn(kYard);
    tourist.runScript([&] {
        auto* rider = dynamic_cast<cEmRider*>(CreateObj(tourist.objId()));
        if (!rider || !rider->Initialize()) {
            ReleaseObj(rider);
        }
    });
    tourist.playAtRandom(100);
}

void showRoomWidgets(Tourist& tourist) {
    tourist.startIn(kYard);
    cCockpit& hud = *Cockpit;
    hud.bossBar.roomInit();
    hud.middleBoss.roomInit();
    hud.lastBossBar.roomInit();
    hud.item.LoadTicket();
    hud.item.ticketCount = 12;
    for (cObj* object : objArray) {
        if (KindOf(object->objId) == ObjKind::Enemy) {
            hud.bossBar.target = hud.lastBossBar.target = static_cast<cGameObj*>(object);
            hud.middleBoss.entryObj(hud.bossBar.target);
        }
    }
    hud.bossBar.visible = hud.lastBossBar.visible = hud.middleBoss.shown = true;
    tourist.fightAt(kBeforeSparringPartner, 0);
}

void printDebugText(Tourist& tourist) {
    settings().debugBits[2] = tourist.path == kSecondDebugFontPath + 1 ? base::toNumber(TestFlag::SecondDebugFont) : 0;
    tourist.startIn(kStartRoom);
    tourist.runScript([] {
        for (MojiColor color = 0; color < 30; ++color) {
            printf(2, 2, color % 16, "The quick brown fox");
            cScenario::sleep();
        }
    });
}

void visitRenderingGallery(Tourist& tourist) {
    tourist.startIn(0x002);
    for (int stop = 0; stop < 10; ++stop) {
        tourist.standAt({0, 0, 3.0f * stop});
        tourist.game.tap(stop % 4 == 1 ? Button::Up | Button::Right : Button::Right);
        tourist.playAtRandom(20);
    }
}

void visitEffectGallery(Tourist& tourist) {
    tourist.startIn(0x003);
    tourist.standAt(effect_gallery::kBrazier + V0011);
    for (u32 exhibit = 0; exhibit < effect_gallery::kExhibitCount; ++exhibit) {
        tourist.game.run((exhibit + tourist.seed) % 8 == 0 ? effect_gallery::kShownFrames : 12);
        tourist.game.tap(Button::Right);
    }
}

// The jukebox, then the arena's list, which a tourist's taps may leave for a ring.
void visitCasino(Tourist& tourist) {
    tourist.startIn(casino_hall::kRoom);
    tourist.use({3, 0, 8.2f});
    tourist.use({7, 0, -10.2f}, kPi);
    tourist.game.run(30);
    for (const Button button : {Button::Down, Button::Circle, Button::R1, Button::Triangle, Button::Circle}) {
        tourist.game.tap(button);
        tourist.look(12);
    }
    tourist.game.run(60);
    tourist.regainControl();
    tourist.standAt(casino_hall::kDeskFront, kPi);
    tourist.game.run(3);
    tourist.game.tap(Button::Circle);
    tourist.look(40);
    tourist.game.tap(tourist.seed % 2 == 0 ? Button::Up : Button::Down);
    tourist.look(10);
    tourist.game.tap(Button::Triangle);
    tourist.look(60);
    tourist.regainControl();
}

// Each ring with one of its battles.
void fightInRings(Tourist& tourist) {
    bool first = true;
    for (const RoomId ring : {0x40, 0x41, 0x42, 0x4e, 0x4f}) {
        CoreSave.SetFightingRingEmListNo(static_cast<s32>((tourist.seed + ring) % 51));
        first ? tourist.startIn(ring) : tourist.jumpTo(ring);
        first = false;
        tourist.fightAt({0, 0, 2}, 0);
    }
}

// A sit-down at one of the card room's tables: a bet, a deal, and what random play makes of it.
void visitCardRoom(Tourist& tourist) {
    tourist.startIn(card_room::kRoom);
    CoreSave.setGold(1000);
    const bool poker = tourist.has("idpoker") || (!tourist.has("idblackjack") && tourist.seed % 2 == 1);
    // Not `use`: a table holds the game up until it is left.
    tourist.standAt({poker ? 2.5f : -2.5f, 0, 9.1f}, kPi);
    tourist.game.run(3);
    tourist.game.tap(Button::Circle);
    tourist.look(20);
    tourist.game.tap(Button::Circle);
    tourist.game.tap(Button::Left);
    tourist.game.tap(Button::Circle);
    tourist.look(200);
    tourist.playAtRandom(300);
    // Cancel takes every bet back and leaves; down and confirm finish a hand, a draw or a double-up.
    const Button cancel = Sys.language == Language::Japanese ? Button::Cross : Button::Triangle;
    for (int round = 0; round < 60 && Sys.eventFlags.has(EventFlag::Running); ++round) {
        for (int tap = 0; tap < 8; ++tap) {
            tourist.game.tap(cancel);
        }
        tourist.game.run(10);
        if (Sys.eventFlags.has(EventFlag::Running)) {
            tourist.game.tap(Button::Down);
            tourist.game.tap(Button::Circle);
            tourist.game.run(40);
        }
    }
}

// A visit at one of the slot machines: coins, a spin, the stops, and what random play makes of it.
void visitSlotRoom(Tourist& tourist) {
    tourist.startIn(slot_room::kRoom);
    CoreSave.setGold(1000);
    const bool second = tourist.seed % 2 == 1;
    // Not `use`: a machine holds the game up until it is left.
    tourist.standAt({second ? 2.5f : -2.5f, 0, -4.1f}, kPi);
    tourist.game.run(3);
    tourist.game.tap(Button::Circle);
    tourist.look(60);
    tourist.game.tap(Button::Square);
    tourist.game.tap(Button::Down);
    tourist.look(120);
    tourist.playAtRandom(300);
    // With no coin bet, the leave button leaves; the stop buttons end a game in play.
    const Button configuredCancel = Sys.language == Language::Japanese ? Button::Cross : Button::Triangle;
    const Button leave = second ? configuredCancel : Button::Cross;
    for (int round = 0; round < 60 && Sys.eventFlags.has(EventFlag::Running); ++round) {
        for (int tap = 0; tap < 4; ++tap) {
            tourist.game.tap(leave);
        }
        tourist.game.run(10);
        if (Sys.eventFlags.has(EventFlag::Running)) {
            for (const Button stop : {Button::Square, Button::Triangle, Button::Circle}) {
                tourist.game.tap(stop);
            }
            tourist.game.run(240);
        }
    }
}

// The dog race's three screens in the casino hall, one after the other, with the countdown run through.
void showDogRaceScreens(Tourist& tourist) {
    tourist.startIn(casino_hall::kRoom);
    tourist.runScript([] {
        LayoutPackageFile file;
        if (!file.load("iddograce", dog_race::kLayoutSlot)) {
            return;
        }
        dog_race::DogRaceBetScreen bet;
        dog_race::DogRaceStartScreen start;
        dog_race::DogRaceResultScreen result;
        bet.open();
        start.open();
        result.open();
        bet.maximum(1000);
        bet.view(dog_race::DogRaceBetScreen::Betting);
        bet.bet(500);
        for (int frame = 0; frame < 30; ++frame) {
            bet.step();
            bet.draw();
            cScenario::sleep(1);
        }
        start.startCountdown();
        while (start.counting()) {
            start.step();
            start.draw();
            cScenario::sleep(1);
        }
        result.panelShown(true, true);
        for (int frame = 0; frame < 30; ++frame) {
            result.step();
            result.draw();
            cScenario::sleep(1);
        }
        result.release();
        start.release();
        bet.release();
        file.release(true);
    });
    tourist.look(200);
}

// The scenery test room, where the hero fights among every piece of scenery.
void visitSceneryRoom(Tourist& tourist) {
    tourist.startIn(0xf06);
    tourist.playAtRandom(400);
}

// The scenery room's own sound bank loads as the room is entered from another, which the start of a tour is not.
void hearSceneryRoom(Tourist& tourist) {
    tourist.startIn(0xf06);
    tourist.jumpTo(0xf07);
    tourist.jumpTo(0xf06);
    tourist.playAtRandom(60);
}

// The brawl, where the hero fights thirty at once.
void visitBrawl(Tourist& tourist) {
    tourist.startIn(title::kBrawlRoom);
    tourist.fightAt({0, 0, 0}, 0);
    tourist.playAtRandom(300);
}

// The soak room, where the hero stands among as many main enemies as the manager holds.
void visitSoakRoom(Tourist& tourist) {
    tourist.startIn(0xf0c);
    tourist.fightAt({0, 0, 0}, 0);
    tourist.playAtRandom(200);
}

// The fuse yard, where a carrier may light his own fuse and run at the hero.
void visitFuseYard(Tourist& tourist) {
    tourist.startIn(0xf0e);
    tourist.fightAt({0, 0, 0}, 0);
    tourist.playAtRandom(200);
}

// The room of the riders' owners, reached through the hall's north door.
void visitOwnersRoom(Tourist& tourist) {
    tourist.startIn(roster::kOwnersRoom);
    tourist.fightAt({-3, 0, -36}, 0);
    tourist.playAtRandom(200);
}

// The stage-object test room, where the hero fights among every stage object while the module works their controls.
void visitStageRoom(Tourist& tourist) {
    tourist.startIn(0xf07);
    tourist.playAtRandom(400);
}

// Walks round the building's hall, its back room and its workshop, and strikes at what lies there.
void visitBuilding(Tourist& tourist) {
    tourist.startIn(building::kRoom);
    tourist.fightAt({-4, 0, -4}, kPi);
    tourist.fightAt({2, 0, -4}, kPi);
    tourist.use({0, 0, 8}, 0);
    tourist.playAtRandom(60);
    // The door may not have been reached: the back room's own files are toured there.
    if (tourist.has("r101") && Sys.currentRoom != building::kBackRoom) {
        tourist.jumpTo(building::kBackRoom);
        tourist.playAtRandom(60);
    }
    if (tourist.has("r106")) {
        tourist.jumpTo(workshop::kRoom);
        tourist.fightAt({0, 0, 14}, kPi);
        tourist.playAtRandom(60);
    }
    // A room's own sound bank loads as the room is entered from another, which the start of the tour is not.
    if (tourist.has("se/r10")) {
        const RoomId room = tourist.has("r101")   ? building::kBackRoom
                            : tourist.has("r106") ? workshop::kRoom
                                                  : building::kRoom;
        tourist.jumpTo(room == building::kBackRoom ? workshop::kRoom : building::kBackRoom);
        tourist.jumpTo(room);
        tourist.playAtRandom(30);
    }
}

}  // namespace

const std::vector<Tour>& allTours() {
    static const std::vector<Tour> tours{
        {"movie/@(staff*|pub*|order*|e3*)", 4, playBonusMovie},
        {"movie/*", 4, watchMovie},
        {"id/idSelectLang.idd", 3, chooseLanguage},
        {"id/idTutorial.idd", 3, visitYard},
        {"@(*/r000*|id/idcolosseum*|id/idJukebox*)", 6, visitCasino},
        {"id/iddograce*", 3, showDogRaceScreens},
        {"@(*/r04[0-2ef]*)", 6, fightInRings},
        {"id/@(idsubscr*|idskill*|photo/*)", 6, browsePauseMenu},
        {"@(*/r006*|id/idblackjack*|id/idpoker*|om/ome[5-8]*)", 6, visitCardRoom},
        {"@(*/r005*|id/idslot*)", 6, visitSlotRoom},
        {"id/*", 5, showRoomWidgets},
        {"*/r020*", 5, useTitle},
        {"*/r002*", 8, visitRenderingGallery},
        {"*/r003*", 14, visitEffectGallery},
        {"el/*", 2, visitRenderingGallery},
        {"*/r100*", 9, visitYard},
        {"*/r102*", 14, inStreet<brawl, watchScene, save, leaveStreet>},
        {"@(event/*|*/Event.rel)", 6, inStreet<watchScene>},
        {"@(etc/card.dat|*/McPort.rel)", 2, inStreet<save, save>},
        {"etc/core_*", 10, inStreet<brawl, save, die>},
        {"@(em/em3[0f]*|se/em3[03]*)", 3, visitYard},
        {"@(em/em32*|se/em31*|em/emad*|se/emad*)", 3, inStreet<brawl>},
        {"@(*/r044*|*/r040.rel)", 3, visitExtraGame},
        {"@(*/r107*|em/ema6*|se/em05*|se/em16*|se/em17*|se/em1a*|se/em27*|se/em52*)", 3, visitHall},
        {"se/em@(32|63)*", 3, visitOwnersRoom},
        {"se/r200*", 3, visitWorks<works::kHall>},
        {"se/r202*", 3, visitWorks<works::kYard>},
        {"se/em[0-7]*", 3, meetMainEnemy},
        {"se/r10[156]*", 3, visitBuilding},
        {"se/rf06*", 3, hearSceneryRoom},
        {"se/rf07*", 2, visitStageRoom},
        {"@(etc/core*|se/*)", 10, inStreet<brawl, die>},
        {"etc/moji*", 1, printDebugText},
        {"@(etc/debugres/*|bgm/*|_DATA.AFS)", 6, useTitle},
        {"pl/pl0[01].dat", 8, inStreet<brawl, die>},
        {"pl/pl03.dat", 3, visitConjuringSpot},
        {"pl/*", 4, wearCostume},
        {"em/ema*", 7, meetBystander},
        {"em/em6[36bc]*", 3, mountRider},
        {"*/r104*", 4, visitBackLot},
        {"*/r200*", 3, visitWorks<works::kHall>},
        {"*/r202*", 3, visitWorks<works::kYard>},
        {"*/r700*", 4, visitSandPit},
        {"*/r103*", 4, visitSparringHall},
        {"*/r403*", 4, visitPerch},
        {"*/r608*", 3, visitConjuringSpot},
        {"@(em/em[0-2]*|em/em[4-7]*)", 3, meetMainEnemy},
        {"em/*", 3, wearGarment},
        {"ol/*", 2, meetStageObject},
        {"*/rf07*", 2, visitStageRoom},
        {"*/rf06*", 2, visitSceneryRoom},
        {"*/rf08*", 2, visitStillPropsRoom},
        {"*/rf09*", 2, visitShotRoom},
        {"*/rf03*", 2, visitBrawl},
        {"*/rf0c*", 2, visitSoakRoom},
        {"*/rf0e*", 2, visitFuseYard},
        {"*/r201*", 3, visitOwnersRoom},
        {"om/*", 3, meetStageObject},
        {"*/r10[156]*", 6, visitBuilding},
    };
    return tours;
}

const Tour* tourFor(const std::string& path) {
    const auto found = std::ranges::find_if(
        allTours(), [&](const Tour& tour) { return fnmatch(tour.files, path.c_str(), FNM_EXTMATCH) == 0; });
    return found != allTours().end() ? &*found : nullptr;
}

bool takeTour(const std::string& path, const disc::Blob& archive, u32 seed) {
    Tourist tourist(path, archive, seed);
    try {
        tourFor(path)->play(tourist);
        tourist.regainControl();
    } catch (const Tourist::Stuck&) {
        return false;
    }
    return true;
}
