// Spells out an emitter record step by step. It starts as one sprite that faces the camera, adds its light to the
// picture and leaves its emitter at once. Lengths are units and times are frames.
//
//     Recipe(Art::Puff, 20).mixed().count(6).size(0.3f, 0.9f).tint(kDust).fading(0.5f).thrown(V0101, 0.05f, 1)
#pragma once

#include "disc/formats/effect_writer.h"
#include "disc/sample/effects/effect_art.h"

namespace disc {

class Recipe {
public:
    static constexpr s16 kEndless = 0;

    Recipe(Art art, s16 life);
    operator const EST_EMITTER&() const { return record_; }

    // ---- What and when

    Recipe& as(eEspId id, const Overlay<96>& params = {});
    Recipe& emitter(EmitterKind kind, const Overlay<56>& params = {});
    Recipe& count(s8 particles);
    // Emits again and again, up to that frame or for ever.
    Recipe& every(u8 frames, s16 until = kEndless);
    Recipe& delayed(s16 frames);
    // One particle that lives its life over and over.
    Recipe& looping();
    Recipe& variant(u8 number);
    Recipe& with(Flags<SpawnFlag> flags);
    Recipe& with(Flags<MoveFlag> flags);

    // ---- Where

    // At a part of the owner, turned as the owner is.
    Recipe& on(s8 part = EspBinding::Owner);
    // The particles stay with the emitter.
    Recipe& carried();
    Recipe& at(const cVec& place, const cVec& scatter = {});
    // Towards the camera, so that what it stands in does not cut it.
    Recipe& inFront(f32 distance);
    // Covers the screen.
    Recipe& onScreen();
    Recipe& lyingFlat();
    Recipe& upright();

    // ---- How it moves

    // `spread` 1 opens the cone to about a right angle; `variety` is the random share of the speed.
    Recipe& thrown(const cVec& direction, f32 speed, f32 spread = 0, f32 variety = 0.4f);
    Recipe& falling(f32 gravity, f32 drag = 1);
    // From a circle about the emitter, outwards and up.
    Recipe& fromRing(f32 radius, f32 speed, f32 rise = 0);
    Recipe& orbiting(const cVec& radii, f32 radiansPerFrame, s8 startAngle = 0);
    // It starts at a random angle.
    Recipe& tumbling(f32 radiansPerFrame = 0);
    Recipe& spinning(const cVec& radiansPerFrame);

    // ---- How it looks

    Recipe& size(f32 always) { return size(always, always); }
    // It changes quickly at first.
    Recipe& size(f32 first, f32 last);
    // Swells as below, again and again: its particles live as long as their effect.
    Recipe& pulsing(f32 least, f32 most);
    // Grows from `least` to `most` and back once over its life.
    Recipe& swelling(f32 least, f32 most);
    // Height over width; for a trail, the width of its head over that of its tail.
    Recipe& stretched(f32 aspect);
    Recipe& mixed();
    Recipe& tint(const cVec& color);
    Recipe& tint(const cVec& first, const cVec& middle, const cVec& last);
    Recipe& opacity(f32 alpha);
    // Reaches `peak` at that share of its life, and is gone at the end.
    Recipe& fading(f32 peak = 1, f32 peakAt = 0);

    // For what the steps above do not offer.
    Recipe& edit(auto change) {
        change(record_);
        return *this;
    }

private:
    Recipe& scaleKeys(const ValueKeys& keys);

    EST_EMITTER record_;
    ColorCurve colors_;
};

// A streak that follows its particle's last few places.
Recipe trail(s16 life, f32 width, s8 points);

}  // namespace disc
