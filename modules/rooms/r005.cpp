// The slot room: two machines, each offered by its prompt while the hero stands at its cabinet. A visit runs as the
// machine's own task; this module only binds the machines to the room's scenery and offers their prompts, and the
// shrine's save.
#include "rooms/r005.h"

#include <algorithm>

#include "minigame/slot/slot1.h"
#include "minigame/slot/slot2.h"
#include "object/model/model_format.h"
#include "player/pl00.h"
#include "render/scroll_array.h"
#include "room_script.h"
#include "scenario/trigger/trigger.h"

using namespace slot_room;

namespace {

Slot1 firstMachine;
Slot2 secondMachine;
std::array<Strip, 3> strips{};
std::array<int, kFirstLayerCount> firstLayers{};
std::array<int, kSecondLayerCount> secondLayers{};

objScroll* scenery(const char* name) {
    return scrArray.SearchScroll(PackName(name));
}

template <typename Machine, typename Layers>
void bind(Machine& machine, const MachineParts& parts, u16 trigger, Layers& layers, u8 firstGroup,
          const MachineSettings& settings) {
    for (std::size_t index = 0; index < layers.size(); ++index) {
        layers[index] = firstGroup + static_cast<int>(index);
    }
    machine.SetSlotLayer(layers.data());
    machine.Initialize(trigger, scenery(parts.reels[0]), strips[0].data(), scenery(parts.reels[1]), strips[1].data(),
                       scenery(parts.reels[2]), strips[2].data(), static_cast<u16>(strips[0].size()),
                       scenery(parts.lever));
    machine.betPrice = settings.betPrice;
    std::ranges::copy(settings.payout, machine.payout.begin());
    std::ranges::copy(settings.hitRate, machine.hitRate.begin());
    // Both fronts lie in one place: each shows only while its own visit runs.
    machine.showPanel(false);
}

// While the hero stands in the machine's area, and no visit has taken the area away.
template <typename Machine>
void offer(Machine& machine, u16 trigger) {
    const cSceAtUnit* area = g_SceAt.getUnit(trigger);
    const pl00* hero = Getplayer();
    if (area && hero && area->isEnabled() && area->contains(*hero->pos + cVec{0, 1, 0})) {
        machine.SetActBtn();
    }
}

}  // namespace

extern "C" void R005Init() {
    for (std::size_t reel = 0; reel < strips.size(); ++reel) {
        std::ranges::transform(kStrips[reel], strips[reel].begin(),
                               [](s32 symbol) { return static_cast<SlotReelBase::ePattId>(symbol); });
    }
    bind(firstMachine, kFirstParts, kFirstMachine, firstLayers, kFirstGroups, kFirstSettings);
    firstMachine.bonusDisplay = {scenery(kBonusDisplay[0]), scenery(kBonusDisplay[1])};
    bind(secondMachine, kSecondParts, kSecondMachine, secondLayers, kSecondGroups, kSecondSettings);
    script::onTrigger(kShrine, script::offerSave);
    script::addContributedCues();
}

extern "C" void R005Move() {
    offer(firstMachine, kFirstMachine);
    offer(secondMachine, kSecondMachine);
}
