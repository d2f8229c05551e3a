// The fixture of the main enemy's normal actions: an enemy without body or package before a stand-in hero, run one
// handler at a time.
#pragma once

#include <cmath>
#include <initializer_list>

#include "core/sys.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/package_writer.h"
#include "enemy/em00/em00.h"
#include "object/math/steering.h"
#include "support/fight_test.h"

// A main enemy without body or package: every motion it asks for is absent and ends at once. Its frame does what the
// enemy's own update does before the handler: the frame bits, the angles and the distance to the hero.
class NormalActions : public FightTest {
protected:
    cEm00& enemyAt(s32 kind, const cVec& position) {
        cEm00& enemy = *RoomHeap.create<cEm00>();
        enemy.setId(static_cast<eObjId>(kind == 0x221 || kind == 0x222 ? 0x220 : kind));
        enemy.kind = kind;
        enemy.vital = enemy.vitalMax = 100;
        enemy.setPos(position);
        enemy.pathPos = *hero->pos;
        enemy.emState.set(Em00State::MayAttack);
        return enemy;
    }

    // Only the handler of his mode and action, without the rest of his frame (intake, path, body).
    static void runHandler(cEm00& enemy) {
        const u8 number = enemy.action.number();
        if (enemy.mode == EmMode::Damage) {
            kEm00DamageTable[number % kEm00DamageActions](enemy);
        } else if (enemy.mode == EmMode::Death) {
            kEm00DeathTable[number % kEm00DeathActions](enemy);
        } else if (enemy.mode == EmMode::Normal || enemy.mode == EmMode::Idle) {
            kEm00NormalTable[number % kEm00NormalActions](enemy);
        }
    }

    void frame(cEm00& enemy) {
        enemy.emState.clear(kEm00FrameState);
        enemy.emState2.clear(kEm00FrameState2);
        enemy.plAngle = Turn_dest(*enemy.pos, enemy.rot.y, *hero->pos, kPi);
        enemy.plAngleAbs = std::fabs(enemy.plAngle);
        enemy.plViewAngle = Turn_dest(*hero->pos, hero->rot.y, *enemy.pos, kPi);
        enemy.plViewAngleAbs = std::fabs(enemy.plViewAngle);
        enemy.plDist2 = kelVu0MagnitudeSqXZ(*enemy.pos, *hero->pos);
        enemy.pathPos = *hero->pos;
        runHandler(enemy);
        ++Sys.frameCount;
    }

    // A package in which each of `words` is a motion of `frames` frames with its sequence after it.
    static Bytes package(std::initializer_list<u32> words, u16 frames, const disc::Sequence& sequence = {}) {
        disc::PackageWriter writer;
        u32 last = 0;
        for (u32 word : words) {
            last = std::max(last, word + 1);
        }
        for (u32 word = 1; word <= last; ++word) {
            writer.set(word, "NONE", {});
        }
        for (u32 word : words) {
            writer.set(word, "MOT", disc::MotionWriter(frames).move(disc::kRootPart, {{0, {}}}).build());
            writer.set(word + 1, "SEQ", disc::writeSequence(sequence));
        }
        return loadBlob(writer.build());
    }

    void press(Flags<PadButton> buttons) { Sys.pad.port[0].pressed = buttons; }

    void playFrames(cEm00& enemy, int frames) {
        for (int i = 0; i < frames; ++i) {
            frame(enemy);
        }
    }

    static bool finite(const cVec& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};
