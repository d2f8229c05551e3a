// What the stage objects of the building share: the shapes of their damage takes, the effect block that some of them
// carry in their data pack, and the sound and effect calls that they all make the same way.
#pragma once

#include "collision/damage/damage_unit.h"
#include "collision/level/scroll_solid.h"
#include "effect/effect.h"
#include "roomobj/om_base.h"
#include "roomobj/stage/take_shape.h"

// Adds the shape to `unit`; nothing for `Kind::None`.
void AddTakeShape(cDamageUnit& unit, const cMatrix& matrix, const TakeShape& shape);

// A take of `side` with the shape, or null for no shape. `throughWalls` lets hits reach it without the line-of-sight
// test.
cDamageTake* CreateShapedTake(cOmBase& owner, DMG_KIND side, const cMatrix& matrix, const TakeShape& shape,
                              bool throughWalls = false);
void ReleaseTake(cDamageTake*& take);
void ReleaseGive(cDamageGive*& give);

// The effect block that an object's data pack keeps at word 3, registered under `type` for as long as the object
// lives. The release is a no-op when nothing was registered.
class OwnEffects {
public:
    void regist(const cObj& object, eEffDataType type);
    void release();
    bool registered() const { return registered_; }

private:
    eEffDataType type_ = eEffDataType::Core;
    bool registered_ = false;
};

inline constexpr s32 kOwnEffectKey = -1;

// An effect that follows the object, of the room's block or of its own.
void PlayOwnEffect(cObj& object, eEffDataType type, eEffId id);
// A sound of the room's block on the object, or on one of its parts when the model has it.
void PlayRoomSe(cObj& object, s16 number, s32 part = -1);
// The same, without a position.
void PlayRoomSeFlat(s16 number);
void PlayCoreSe(cObj& object, s16 number);

// The faces of the boxes with which the pillar and the siege structure block the way: sight, blows and thrown things
// pass them.
inline constexpr BoxFaceInfos kSeeThroughFaces = BoxFacesOf(GroundMaterial::None, SurfaceKind::SeeThrough);

// The part's matrix, or the object's own for a part that the model lacks.
const cMatrix& PartMatrix(const cModel& model, s32 part);

// A fade of the object's own, 1 opaque. The objects take the camera's fade first in their move, so that this holds.
void SetFadeAlpha(cModel& model, f32 alpha);

// The world's frame step (1 at normal speed, less in slow motion).
f32 StageSpeedRate();
