/*
 * Gives a figure its solid body and hurt spheres, holds it back at walls and switches its hand
 * shapes. The body's sphere is placed by the figure's own world matrix, the hurt spheres by those
 * of single parts. `find` fills the mesh pointers that `show` reads, so it has to run first.
 */
#include "object/human.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_unit.h"
#include "collision/level/level_query.h"
#include "object/game_obj.h"
#include "object/model/mesh.h"

void CreateHumanBody(cGameObj& figure) {
    g_CollSolidManage.CreateUnit(&figure, cCollisionSolidManage::ePRIORITY::Fighter, 0.2f);
    g_CollSolidManage.CreateSphere(&figure, figure.worldMatrix, {0, 0.5f, 0}, 0.5f);
}

void StopAtWalls(cGameObj& figure, Flags<SurfaceKind> passes) {
    if (cVec stop; ChkCollScrWall(figure, 0.4f, &stop, passes)) {
        // Only x and z come from the wall test; the height stays as it was.
        figure.pos->x = stop.x;
        figure.pos->z = stop.z;
    }
}

std::array<s32, 4> AddHumanHurtSpheres(cDamageTake& take, cModel& figure) {
    enum Part { Belly = 1, Chest = 3, FirstKnee = 19, SecondKnee = 23 };
    constexpr f32 kRadius = 0.25f;
    const auto addSphere = [&](Part partNumber) {
        const cParts* part = figure.getPart(partNumber);
        // A missing part still fills its slot, so index 2 is the first knee on every model.
        return part ? take.AddDamageCollSphere(part->worldMatrix, {}, kRadius) : kNoDamageColl;
    };
    return {addSphere(Belly), addSphere(Chest), addSphere(FirstKnee), addSphere(SecondKnee)};
}

void HandMeshes::find(const cModel& figure) {
    const auto mesh = [&](std::string_view name) { return figure.getMeshPtr(name); };
    meshRH = {mesh("RH_00"), mesh("RH_01"), mesh("RH_02"), mesh("RH_03")};
    meshLH = {mesh("LH_00"), mesh("LH_01"), mesh("LH_02"), mesh("LH_03")};
}

void HandMeshes::show(u32 rightShape, u32 leftShape) const {
    for (u32 shape = 0; shape < meshRH.size(); ++shape) {
        if (meshRH[shape]) {
            // A shape number of 4 or more matches no mesh and hides the whole hand.
            meshRH[shape]->setDisplay(shape == rightShape);
        }
        if (meshLH[shape]) {
            meshLH[shape]->setDisplay(shape == leftShape);
        }
    }
}
