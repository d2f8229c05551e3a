// Which class each effect id builds, and the pool's memory, which is sized by the largest of them.

#include "effect/classes/drivers.h"
#include "effect/classes/flare.h"
#include "effect/classes/models.h"
#include "effect/classes/placed.h"
#include "effect/classes/screen.h"
#include "effect/classes/sprites.h"
#include "effect/classes/tubes.h"
#include "effect/core/esp_pool.h"

namespace {

template <eEspId Id, typename Class>
struct Row {
    using Type = Class;
    static constexpr eEspId kId = Id;
};

// The slot type is formed from the class of each row, so this one list settles both what can be
// built and what a slot must hold.
template <typename... Rows>
struct ClassTable {
    using Slot = PoolSlot<typename Rows::Type...>;

    // `slot` must be memory for a whole Slot with nothing alive in it. An id without a row gives
    // null and leaves the memory untouched.
    static espBase* build(eEspId id, void* slot) {
        // The fold goes through the rows in order and does not stop at a match. Two rows with the
        // same id would both construct in the slot, the second over the first.
        espBase* esp = nullptr;
        ((esp = id == Rows::kId ? new (slot) typename Rows::Type : esp), ...);
        // The id is set once the constructor has run, so a constructor cannot read it, while a
        // set-up can.
        if (esp) {
            esp->classId = id;
        }
        return esp;
    }
};

// clang-format off
using Classes = ClassTable<
    Row<eEspId::Sprite, espBase>,
    Row<eEspId::ShadedSprite, esp01>,
    Row<eEspId::Bouncing, esp02>,
    Row<eEspId::LimbTube, esp03>,
    Row<eEspId::BouncingModel, esp04>,
    Row<eEspId::Light, esp05>,
    Row<eEspId::ScreenGlow, esp06>,
    Row<eEspId::RadialPush, esp07>,
    Row<eEspId::Grid, esp08>,
    Row<eEspId::Trail, esp09>,
    Row<eEspId::ScreenSprite, esp15>,
    Row<eEspId::Spawner, esp16>,
    Row<eEspId::Haze, esp18>,
    Row<eEspId::Flare, esp19>,
    Row<eEspId::ScrollingModel, esp20>,
    Row<eEspId::Copies, esp21>,
    Row<eEspId::Scatter, esp22>,
    Row<eEspId::CameraShake, esp24>,
    Row<eEspId::MotionModel, esp25>,
    Row<eEspId::OnGround, esp26>,
    Row<eEspId::Homing, esp29>,
    Row<eEspId::BetweenParts, esp30>,
    Row<eEspId::Whip, esp31>,
    Row<eEspId::Ribbon, esp32>,
    Row<eEspId::TowardCamera, esp33>,
    Row<eEspId::Weather, esp35>,
    Row<eEspId::FadingRibbon, esp36>,
    Row<eEspId::Tube, esp37>,
    Row<eEspId::BlobShadow, esp38>>;
// clang-format on

Classes::Slot slots[kEspCount];
BitSet<kEspCount> espLive;
BitSet<kEspCount> espKillRequest;
BitSet<kEspCount> espKillNow;

}  // namespace

// The initialiser has to be constant, so the pool does not depend on the order in which globals
// are constructed.
constinit SlotPool<espBase, kEspCount> EspPool(slots, {espLive, espKillRequest, espKillNow});

espBase* PullEsp(eEspId id) {
    return EspPool.takeFirst([id](void* slot) { return Classes::build(id, slot); });
}

espBase* PullEspFromTop(eEspId id) {
    return EspPool.takeLast([id](void* slot) { return Classes::build(id, slot); });
}
