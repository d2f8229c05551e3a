// Writes the sound chunks of a room package.
#pragma once

#include "disc/formats/byte_writer.h"
#include "object/sound_emitter.h"
#include "sound/sound_area.h"

namespace disc {

// Enabled areas. The box is aligned with the axes; the cylinder stands on `foot`.
SoundArea boxSoundArea(const cVec& low, const cVec& high, s8 id = 0);
SoundArea cylinderSoundArea(const cVec& foot, f32 radius, f32 height, s8 id = 0);
SoundArea sphereSoundArea(const cVec& centre, f32 radius, s8 id = 0);

// "SEH" and "BMH". The headers' counts are filled in.
Blob writeSeAreas(SeAreaHeader header, const std::vector<SeAreaRecord>& areas = {});
Blob writeBgmAreas(const std::vector<BgmAreaRecord>& areas, BgmAreaHeader header = {});

// "TS". Only what a file holds is taken from the emitters, not their running state.
Blob writeEmitters(const std::vector<cSescr>& emitters);

}  // namespace disc
