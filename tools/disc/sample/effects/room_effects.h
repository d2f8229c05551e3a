// Effects that burn for as long as a room lasts. Each stands at a place in the world:
//
//     room.package.add("SSD", writeAreaEffects({{{.number = 0}, fireAt({4, 0.2f, 15}, 1.5f)},
//                                               {{.number = 1}, shrineGlowAt({-5, 1.4f, 15})}}));
#pragma once

#include "disc/sample/effects/recipe.h"

namespace disc {

inline constexpr cVec kFlameCore{1.2f, 0.65f, 0.15f};
inline constexpr cVec kFlameBody{1.1f, 0.3f, 0.04f};
inline constexpr cVec kFlameTip{0.6f, 0.08f, 0.02f};

// Tongues that rise from a bed `width` across, and are about as tall.
Recipe flames(const cVec& bed, f32 width);

// Lights the figures. It has half its strength at `reach`.
Recipe lightAt(const cVec& place, const cVec& color, f32 reach);

// Flames, embers, smoke and their light.
EmitterList fireAt(const cVec& bed, f32 width);

// A cool light that breathes, with motes that rise round it.
EmitterList shrineGlowAt(const cVec& heart);

// Water that leaps from a spout and falls back round it.
EmitterList sprayAt(const cVec& spout);

}  // namespace disc
