// The fixture for effects: a room block that a test fills, a figure to own them, and their half of the frame.
#pragma once

#include "core/objects/object_manager.h"
#include "disc/formats/effect_writer.h"
#include "effect/core/esp_pool.h"
#include "effect/effect_system.h"
#include "effect/emitter/emitter_pool.h"
#include "effect/esp_sys.h"
#include "support/level.h"
#include "support/render_test.h"
#include "support/stage.h"

class EffectTest : public RenderTest {
protected:
    static constexpr eEffDataType kRoom = eEffDataType::Room;

    // Its default texture is plain white.
    EffectTest() {
        EspSys.effDataRelease(eEffDataType::Core);
        const disc::Blob white = disc::writeTim2(disc::Image(8, 8, disc::kWhite));
        EspSys.effDataRegist(eEffDataType::Core, loadBlob(disc::EffectBlockWriter().texture(255, white).build()));
    }

    // Makes these records effect 1 of the room block, in place of whatever ran before.
    void define(const disc::EmitterList& records) {
        EspSys.effDataRelease(kRoom);
        run(4);
        blockData = loadBlob(block.effect(1, records).build());
        EspSys.effDataRegist(kRoom, blockData);
    }

    bool start(const disc::EmitterList& records, cObj* owner = nullptr, tagEFF_PARAM param = {}) {
        define(records);
        return SetEffect(kRoom, 1, owner, &param);
    }

    static void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            MoveEmitter();
            MoveEsp();
        }
    }

    static std::vector<espBase*> particles() {
        std::vector<espBase*> all;
        EspPool.forEachActive([&](espBase& esp) { all.push_back(&esp); });
        return all;
    }

    static espBase& particle() { return *particles().at(0); }
    static u32 liveObjects() { return EspPool.liveCount() + EmitterPool.liveCount(); }

    // Parts 1 and 2 are its hands, at x = 1 and -1, and each other's mirror partner.
    static Actor& figure(const cVec& position = {}) {
        disc::Skeleton bones;
        bones.add({0, 1, 0});
        const u8 left = bones.add({1, 1, 0}, 0);
        bones.pair(left, bones.add({-1, 1, 0}, 0));
        const disc::Blob model = disc::writeModel({{"body", {disc::Surface().box({}, V1111)}}}, bones);
        Actor& actor = Actor::create(loadBlob(model), loadBlob(disc::writeTm3({{disc::Image(8, 8)}})), position);
        actor.calcParts();
        return actor;
    }

    disc::EffectBlockWriter block;
    Bytes blockData;
};
