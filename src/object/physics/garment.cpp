/*
 * Hangs a model with pendulum chains from a part of another object. `setUp` loads the model and
 * takes its pose as the rest pose, `attach` ties the root to the wearer, and `follow` copies the
 * wearer's place. `follow` ends by computing the parts, whose positions the solver starts from, so
 * it goes before `swing`.
 */
#include "object/physics/garment.h"

#include "core/package.h"
#include "object/obj.h"

bool Garment::setUp(cObj& self, const CLOTH_INFO& chains) {
    constexpr u32 kModelWord = 1;
    constexpr u32 kTextureWord = 2;
    constexpr f32 kLoneLinkLength = 0.1f;
    if (!self.setupModel(PackageWord(self.motionPack, kModelWord), PackageWord(self.motionPack, kTextureWord))) {
        return false;
    }
    self.objFlag.set(ObjFlag::NeverClipped);
    wearer = nullptr;
    if (cParts* root = self.getPart(0)) {
        root->localPos->setXYZ({});
        root->restPos.setXYZ({});
    }
    // `PenInit` measures segments between part positions, so these have to be computed first.
    self.calcParts();
    // The copy holds spans, so the arrays behind `chains` have to outlive the garment.
    info = chains;
    PenInit(&self, &info, nodes, kLoneLinkLength, 0);
    return true;
}

bool Garment::attach(cObj& self, cObj* newWearer, s32 part, std::span<const PEN_COLL> colliders) {
    cParts* root = self.getPart(0);
    cParts* anchor = newWearer ? newWearer->getPart(part) : nullptr;
    if (!root || !anchor) {
        return false;
    }
    root->parentParts = anchor;
    wearer = newWearer;
    wearerPart = part;
    info.reference = newWearer;
    info.colliders = colliders;
    return true;
}

void Garment::follow(cObj& self, bool turnWithPart) {
    cParts* root = self.getPart(0);
    // Looked up every frame, since a wearer that builds its model again gets new parts.
    if (cParts* anchor = wearer ? wearer->getPart(wearerPart) : nullptr) {
        root->parentParts = anchor;
        if (self.swingFlag.has(SwingFlag::Shift)) {
            // Moves the parts by the wearer's jump, say 5 along x, and puts the nodes there at
            // rest, so that the jump does not reach the chains as speed.
            const cVec offset = *anchor->pos - *root->pos;
            for (cParts& part : self.parts()) {
                *part.pos += offset;
            }
            PenReset(&self, &info, nodes);
        }
        self.pos->setXYZ(*wearer->pos);
        root->pos->setXYZ(*anchor->pos);
        self.rot.setXYZ(turnWithPart ? anchor->rot : wearer->rot);
        self.alpha() = wearer->alpha();
        const Flags<ObjFlag> shared = ObjFlag::Translucent | ObjFlag::NeverClipped;
        self.objFlag = self.objFlag.without(shared) | (wearer->objFlag & shared);
    } else if (wearer || wearer.expired()) {
        // The part that the root hung from is gone, or about to be.
        root->parentParts = &self;
        self.pos->setXYZ(*root->pos);
        // The records name the wearer's parts and mean nothing without it.
        info.colliders = {};
        wearer = nullptr;
    }
    self.calcParts();
}

void Garment::setWind(const cVec* wind) {
    info.flags.set(PenFlag::OwnWind, wind != nullptr);
    if (wind) {
        info.wind = *wind;
    }
}
