// What shows on the hero whatever he does: his aura, the stars, his hands, his textures and his opacity.
#include "core/package.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "object/model/mesh.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"

namespace {

struct CostumeMeshes {
    // This mesh and the left hand keep their textures in heat mode.
    std::string_view leftArm;
    // Unused places stay empty, and setUpCostumeMeshes skips them.
    std::array<std::string_view, 2> hidden;
    bool altTextures = false;  // outside heat mode it wears the second exchange set
};

constexpr CostumeMeshes kCostumeMeshes[] = {
    {.leftArm = "cort"},
    {},
    {.leftArm = "L_arm"},
    {.altTextures = true},
    {.leftArm = "QZA_01", .hidden = {"ZglabR"}},
    {.hidden = {"ZglabR", "ZglabL"}, .altTextures = true},
    {.leftArm = "QZA_01", .hidden = {"ZglabR"}},
    {.hidden = {"ZglabR", "ZglabL"}, .altTextures = true},
};

const CostumeMeshes& costumeMeshes() {
    // The remainder keeps the index inside the eight rows: costume 3 reads row 3, and a number of
    // 9 would wrap round to row 1.
    return kCostumeMeshes[CoreSave.getCostumeNo() % std::size(kCostumeMeshes)];
}

bool wearsOddCostume() {
    return CoreSave.getCostumeNo() % 2 != 0;
}

void keepTextures(MESH_WORK* mesh) {
    if (mesh) {
        mesh->flags2.set(MeshFlag2::NoTextureExchange);
    }
}

}  // namespace

void pl00::setUpCostumeMeshes() {
    if (wearsOddCostume()) {
        // An odd costume only hides this mesh and does not store it in meshQZ, which updateMeshes
        // tests before use.
        setMeshDisplay("QZ_00", false);
    } else {
        meshQZ = getMeshPtr("QZ_00");
    }
    meshQZA = getMeshPtr("QZA_00");
    hands.find(*this);
    hands.show(0, 0);

    const CostumeMeshes& costume = costumeMeshes();
    if (!costume.leftArm.empty()) {
        keepTextures(getMeshPtr(costume.leftArm));
        // Goes through the left-hand meshes that hands.find has collected, so the search above
        // must come first.
        std::ranges::for_each(hands.meshLH, keepTextures);
    }
    for (const std::string_view name : costume.hidden) {
        if (!name.empty()) {
            setMeshDisplay(name, false);
        }
    }
}

void pl00::updateHeatAndAura() {
    const bool calm = plFlag.has(PlFlag::NormalAura);
    // Losing the normal aura makes him put the paper away. Clearing the pointer makes this happen
    // once and not on every update.
    if (paperObj && !calm) {
        paperObj->setPutPL();
        paperObj = nullptr;
        CoreSave.clearPaper();
    }
    // Past this point the gauge, the aura and the rate stay as they are while the sub-screen or
    // the cannon game runs.
    if (mode == PlMode::SubScreen || mode == PlMode::Cannon) {
        return;
    }
    if (Sys.debug.has(DebugFlag::EndlessPower)) {
        g_HeatSys.SetHeatGage(g_HeatSys.heatGageMax);
        // Adds one item per update, so an empty stock is back at three after three updates.
        if (CoreSave.getKyrItemNum() < 3) {
            CoreSave.addKyrItem(1);
        }
    }
    if (g_HeatSys.heatMode && !plFlag.has(PlFlag::HeatDrainPaused)) {
        // The drain follows the play speed: at half speed a call takes 0.2 from the gauge, or 0.05
        // with the slow drain.
        g_HeatSys.SubHeatGage((plFlag.has(PlFlag::SlowHeatDrain) ? 0.1f : 0.4f) * playSpeed, true);
    }

    const HeatAura aura = !calm ? HeatAura::Burning : g_HeatSys.GetHeatLv() != 0 ? HeatAura::Ready : HeatAura::None;
    // Effects are touched only when the state changes; otherwise the aura would start afresh on
    // every update. Both auras share one key, so ending that key removes whichever was running
    // before the next begins.
    if (aura != heatAuraState) {
        heatAuraState = aura;
        endEffect(PlEffectKey::Aura);
        if (aura == HeatAura::Ready) {
            playEffect(wearsOddCostume() ? PlEffect::ReadyAuraOdd : PlEffect::ReadyAura, PlEffectKey::Aura);
        } else if (aura == HeatAura::Burning) {
            playEffect(wearsOddCostume() ? PlEffect::HeatAuraOdd : PlEffect::HeatAura, PlEffectKey::Aura);
        }
    }
    motionRateSave = 1;
    setRate(1);
}

// The flag remembers that the effect is running, so the stars start once when he turns dizzy and
// end once when he leaves that action, however he leaves it.
void pl00::updateStars() {
    if (!isIn(PlDamageAction::Dizzy)) {
        if (plFlag.take(PlFlag::Stars)) {
            endEffect(PlEffectKey::Stars);
        }
    } else if (!plFlag.has(PlFlag::Stars)) {
        plFlag.set(PlFlag::Stars);
        SetEffectParts(eEffDataType::Core, base::toNumber(PlEffect::Stars), this, PlPart::Head, 0, 0, 0, 1,
                       base::toNumber(PlEffectKey::Stars));
    }
}

void pl00::updateMeshes() {
    const bool calm = plFlag.has(PlFlag::NormalAura);
    const bool exchanged = !calm || costumeMeshes().altTextures;
    objFlag2.set(ObjFlag2::TextureExchange, exchanged);
    if (exchanged) {
        // Set 0 is the heat mode set and wins over the costume's own set 1, which is used only
        // while he is calm.
        setTextureExchange(textureData, PackageWord(motionPack, kPlTextureExchangeWord), calm ? 1 : 0);
    }
    if (meshQZ) {
        meshQZ->setDisplay(!exchanged);
    }

    // Two windows make a number from 0 to 3: A alone gives 1, B alone 2, both 3 and neither 0, the
    // shape also shown at set-up.
    const auto shape = [&](PlWindow a, PlWindow b) { return (inWindow(a) ? 1u : 0u) + (inWindow(b) ? 2u : 0u); };
    hands.show(shape(PlWindow::RightHandA, PlWindow::RightHandB), shape(PlWindow::LeftHandA, PlWindow::LeftHandB));
}

bool pl00::inFirstPerson() {
    return CamManager.isCk_CamClass(CamClass::Player) && CamManager.plCamera.cameraMode == PlCameraMode::Eye;
}

// In first person the camera moves into his head, so he fades away as it comes close.
void pl00::fadeNearCamera() {
    constexpr f32 kGoneWithin = 0.5f;
    // Only the horizontal distance counts. He is gone at 0.5 or nearer, half visible at 1 and
    // solid from 1.5 on.
    const f32 opacity =
        inFirstPerson() ? base::clamp(kelVu0MagnitudeXZ(pCamWork->position, *pos) - kGoneWithin, 0, 1) : 1;
    // Otherwise his opacity is left to the room's scripts.
    if (std::exchange(fadedByCamera, opacity < 1) || fadedByCamera) {
        // Also runs once on the first frame in which he is solid again, since the exchange hands
        // back the old state; without that pass he would keep his last faded opacity.
        alpha() = opacity;
        objFlag.set(ObjFlag::Translucent, opacity > 0 && opacity < 1);
    }
}
