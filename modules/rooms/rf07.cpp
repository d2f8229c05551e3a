// The stage-object test room: every few seconds the module works the controls of each stage object in turn: it opens
// and shuts the doors and gates, moves the mechanism and lights its fire, tips the post, runs the platform along its
// track and sets off the charge. Later it breaks everything that breaks, all in one frame, so that every break is in
// flight at once.
#include "core/objects/object_list.h"
#include "room_script.h"
#include "roomobj/om_door2.h"
#include "roomobj/stage/beam.h"
#include "roomobj/stage/fire.h"
#include "roomobj/stage/gate.h"
#include "roomobj/stage/pillar.h"
#include "roomobj/stage/plain.h"
#include "roomobj/stage/platform.h"
#include "roomobj/stage/siege.h"
#include "roomobj/stage/stage_props.h"

namespace {

constexpr u16 kRoundFrames = 180;
constexpr cVec kTrack{3, 0, 0};
constexpr f32 kTrackFrames = 120;
constexpr int kBreakRound = 6;

// What breaks by a hit alone is sent into its break as its own hits would send it.
void breakIt(cObj& object) {
    switch (object.objId) {
        case 0x40e: {
            auto& pillar = static_cast<cOl0e&>(object);
            if (pillar.mode == cOl0e::Mode::Stand) {
                pillar.brokenStage = 0;
                pillar.setAction(cOl0e::Mode::Break, 0);
            }
            return;
        }
        case 0x412:
        case 0x413: {
            auto& beams = static_cast<cStageBeams&>(object);
            if (beams.mode != cStageBeams::Mode::Collapse) {
                beams.brokenPost = 0;
                beams.setAction(cStageBeams::Mode::Collapse, 0);
            }
            return;
        }
        case 0x42c: {
            auto& contraption = static_cast<cOl2c&>(object);
            if (contraption.mode == cOl2c::Mode::Stand) {
                contraption.vital = 0;
                contraption.setAction(cOl2c::Mode::Smashed, 0);
            }
            return;
        }
        case 0x440: static_cast<cOl40&>(object).partVital.fill(0); return;
        default:
            if (auto* breakable = dynamic_cast<cOmBase*>(&object)) {
                breakable->setBreak();
            }
            return;
    }
}

void work(cObj& object, int round) {
    const bool even = round % 2 == 0;
    switch (object.objId) {
        case 0x40a:
        case 0x40d:
        case 0x41d:
        case 0x424: {
            auto& door = static_cast<cOmDoor2&>(object);
            even ? door.setOpen() : door.setClose();
            break;
        }
        case 0x422: {
            auto& leaf = static_cast<cOl22&>(object);
            even ? (void)leaf.setOpen() : leaf.setCloseFix();
            break;
        }
        case 0x426: static_cast<cOl26&>(object).setOpen(); break;
        case 0x429: {
            auto& slider = static_cast<cOl29&>(object);
            even ? slider.setOpen() : slider.setClose();
            break;
        }
        case 0x41b:
            if (round == 3) {
                static_cast<cOl1b&>(object).setClose();
            }
            break;
        case 0x42b: {
            auto& mechanism = static_cast<cOl2b&>(object);
            round % 3 == 0   ? (void)mechanism.setClose()
            : round % 3 == 1 ? (void)mechanism.setInit()
                             : (void)mechanism.setOpen();
            even ? mechanism.setFire() : mechanism.clearFire();
            break;
        }
        case 0x416:
            if (round == 2) {
                static_cast<cOl16&>(object).setAction(cOl16::Mode::Tip, 0);
            }
            break;
        case 0x421: {
            auto& platform = static_cast<cOl21&>(object);
            if (round == 0) {
                platform.initMove(*platform.getPos() - kTrack, *platform.getPos() + kTrack, kTrackFrames);
            }
            platform.setCollisionActive(even);
            break;
        }
        case 0x432:
            if (round == 4) {
                static_cast<cOl32&>(object).setBreak();
            }
            break;
        default: break;
    }
}

void workTheControls() {
    for (int round = 0;; ++round) {
        for (cObj* object : objbaseArray) {
            if (object->isReleased()) {
                continue;
            }
            work(*object, round);
            if (round == kBreakRound) {
                breakIt(*object);
            }
        }
        script::wait(kRoundFrames);
    }
}

}  // namespace

extern "C" void Rf07Init() {
    script::start(workTheControls);
    script::addContributedCues();
}
