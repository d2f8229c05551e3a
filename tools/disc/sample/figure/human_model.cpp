// The figure's skeleton and surfaces.
#include "disc/sample/figure/human.h"

namespace disc {

using namespace joint;

namespace {

constexpr u32 kBodySides = 12;
constexpr u32 kLimbSides = 8;
// The skeleton takes the arm and leg joints' x from these two, and the meshes take their centres
// from them, so a change moves bone and surface together.
constexpr f32 kShoulderX = 0.215f;
constexpr f32 kHipX = 0.095f;

// An ellipsoid or cylinder has no rings to carry a Skin, so it needs `part` here. The lofts name a
// Skin for each ring, which is why some of their callers leave `part` at 0.
Paint paint(const atlas::Area& area, u8 part = 0) {
    return {.texture = area.rect(), .skin = Skin::on(part)};
}

// The rings run from the neck down to the crotch. The one at 1.21 lies between the chest and the
// waist and takes the mean of both factors: with a chest of 1.2 and a waist of 1 its half width is
// 0.165 * 2.2 / 2 = 0.1815. The two lowest ignore the look, so the legs fit under any build. Rings
// shared by two joints let the surface bend there instead of breaking.
Surface torso(const Look& look) {
    const f32 c = look.chest;
    const f32 w = look.waist;
    Surface surface;
    surface.loft({{{0, 1.53f, -0.01f}, 0.05f, 0.05f, Skin::on(kChest)},
                  {{0, 1.49f, -0.01f}, 0.16f * c, 0.085f * c, Skin::on(kChest)},
                  {{0, 1.43f, 0}, 0.205f * c, 0.115f * c, Skin::on(kChest)},
                  {{0, 1.33f, 0.01f}, 0.19f * c, 0.13f * c, Skin::on(kChest)},
                  {{0, 1.21f, 0.005f}, 0.165f * (c + w) / 2, 0.115f * (c + w) / 2, Skin::between(kChest, kBelly)},
                  {{0, 1.10f, 0}, 0.15f * w, 0.11f * w, Skin::on(kBelly)},
                  {{0, 1.01f, 0}, 0.16f * w, 0.11f * w, Skin::between(kBelly, kPelvis, 0.7f)},
                  {{0, 0.91f, 0}, 0.178f, 0.118f, Skin::on(kPelvis)},
                  {{0, 0.82f, 0}, 0.06f, 0.06f, Skin::on(kPelvis)}},
                 kBodySides, paint(atlas::kTorso));
    // The neck's upper ring follows the head and its lower ring the chest, so it stretches between
    // them when the head turns.
    surface.loft(
        {{{0, 1.61f, 0}, 0.048f, 0.05f, Skin::on(kHead)}, {{0, 1.49f, -0.01f}, 0.06f, 0.06f, Skin::on(kChest)}},
        kLimbSides, paint(atlas::kSkin));
    if (look.skirt) {
        Surface skirt;
        skirt.loft({{{0, 1.01f, 0}, 0.165f * w, 0.12f * w, Skin::on(kPelvis)},
                    {{0, 0.88f, 0}, 0.21f, 0.16f, Skin::on(kPelvis)},
                    {{0, 0.62f, 0}, 0.26f, 0.22f, Skin::on(kPelvis)}},
                   kBodySides, paint(atlas::kTrousers));
        // The hem follows the nearer thigh.
        skirt.forEachVertex([](Vertex& vertex) {
            // Only the hem ring, at 0.62, is below this limit. The two rings above it stay wholly
            // on the pelvis.
            if (vertex.position.y < 0.7f) {
                // The pelvis keeps 20 and the thighs share the other 80, so the weights add up to
                // 100 at every x. In the middle each thigh has 40; at x = 0.1 the left has 60 and
                // the right 20; from x = 0.2 outwards the left has all 80.
                const u8 left = base::toInt<u8>(base::clamp(40 + vertex.position.x * 200, 0, 80));
                vertex.skin = {{kPelvis, thigh(kLeft), thigh(kRight)}, {20, left, static_cast<u8>(80 - left)}};
            }
        });
        // The cloth is open at the bottom, so its inside can be seen and needs faces too.
        surface.add(skirt.addBackFaces());
    }
    return surface;
}

// Spikes and the ponytail are added to the rounded cap of hair, not put in its place. A bald head
// gets no hair geometry at all.
void addHair(Surface& surface, Hair cut) {
    const Paint hair = paint(atlas::kHair, kHead);
    if (cut != Hair::Bald) {
        surface.ellipsoid({0, 1.725f, -0.022f}, {0.099f, 0.088f, 0.108f}, kBodySides, hair);
    }
    if (cut == Hair::Spiked) {
        for (const cVec& lean : std::initializer_list<cVec>{{0, 1, 0.7f},
                                                            {0.6f, 1, 0.3f},
                                                            {-0.6f, 1, 0.3f},
                                                            {0, 1, 0},
                                                            {0.6f, 0.8f, -0.5f},
                                                            {-0.6f, 0.8f, -0.5f},
                                                            {0, 0.7f, -0.9f}}) {
            // The direction is made a unit vector, so every spike starts at the same distance from
            // the centre, 0.065, which is inside the cap and hides the base. For the upright one
            // the root is at y = 1.785, under the cap's top at 1.813, and the tip at 1.885, drawn
            // back by 0.04.
            const cVec root = cVec{0, 1.72f, -0.015f} + VecUnit(lean) * 0.065f;
            const cVec tip = root + VecUnit(lean) * 0.09f + cVec{0, 0.01f, -0.04f};
            surface.loft({{tip, 0, 0, hair.skin}, {root, 0.045f, 0.045f, hair.skin}}, 5, hair);
        }
    } else if (cut == Hair::Ponytail) {
        // The first ring stays on the head, so the tail remains attached while the rings below it
        // swing with their own joint.
        const Skin tail = Skin::on(kHair);
        surface.loft({{{0, 1.77f, -0.11f}, 0.015f, 0.015f, hair.skin},
                      {{0, 1.72f, -0.16f}, 0.045f, 0.04f, tail},
                      {{0, 1.58f, -0.18f}, 0.04f, 0.035f, tail},
                      {{0, 1.44f, -0.17f}, 0, 0, tail}},
                     6, hair);
    }
}

// Hats do not replace the hair but go over it, so their sizes must stay above those of the hair
// cap: the Cap's half width is 0.106 against 0.099. A larger hair cap would show through.
void addHat(Surface& surface, Hat hat) {
    const Paint felt = paint(atlas::kAccent, kHead);
    switch (hat) {
        case Hat::None: break;
        case Hat::Cap:
            surface.ellipsoid({0, 1.765f, -0.005f}, {0.106f, 0.062f, 0.118f}, kBodySides, felt);
            surface.ellipsoid({0, 1.752f, 0.11f}, {0.08f, 0.01f, 0.07f}, kLimbSides, felt);
            break;
        case Hat::Brimmed:
            surface.cylinder({0, 1.86f, -0.01f}, {0, 1.76f, -0.01f}, 0.102f, kBodySides, felt);
            surface.ellipsoid({0, 1.76f, -0.01f}, {0.18f, 0.012f, 0.19f}, kBodySides, felt);
            break;
        case Hat::Headband:
            surface.loft(
                {{{0, 1.752f, -0.01f}, 0.099f, 0.112f, felt.skin}, {{0, 1.722f, -0.01f}, 0.104f, 0.119f, felt.skin}},
                kBodySides, felt);
            break;
    }
}

// The first and last rings have no radius, which closes the crown and the chin. The lower rings
// shift towards +z to bring the jaw forward. All of it is on the head joint, so the face is rigid.
Surface head(const Look& look) {
    const Skin skull = Skin::on(kHead);
    Surface surface;
    surface.loft({{{0, 1.80f, 0}, 0, 0, skull},
                  {{0, 1.78f, 0}, 0.058f, 0.068f, skull},
                  {{0, 1.745f, 0}, 0.084f, 0.095f, skull},
                  {{0, 1.71f, 0}, 0.09f, 0.102f, skull},
                  {{0, 1.68f, 0}, 0.089f, 0.101f, skull},
                  {{0, 1.645f, 0.004f}, 0.083f, 0.097f, skull},
                  {{0, 1.61f, 0.012f}, 0.072f, 0.086f, skull},
                  {{0, 1.578f, 0.026f}, 0.05f, 0.062f, skull},
                  {{0, 1.562f, 0.04f}, 0, 0, skull}},
                 kBodySides, paint(atlas::kHead));
    const Paint skin = paint(atlas::kSkin, kHead);
    surface.ellipsoid({0, 1.658f, 0.1f}, {0.014f, 0.024f, 0.018f}, 6, skin);
    // The ears' centres are at the skull's own half width, so the inner half of each is sunk into
    // the head and leaves no gap.
    for (const Side side : kSides) {
        surface.ellipsoid({0.089f * outward(side), 1.672f, 0}, {0.01f, 0.026f, 0.017f}, 6, skin);
    }
    addHair(surface, look.hairCut);
    addHat(surface, look.hat);
    return surface;
}

// The ring at 1.14 is at the height of the forearm joint and belongs to both bones, so the elbow
// bends smoothly. The last ring, at the wrist's 0.88, is left open; every hand shape reaches above
// it, the open hand to 0.805 + 0.095 = 0.90. Keep that overlap if either changes.
Surface arm(const Look& look, Side side) {
    const f32 x = kShoulderX * outward(side);
    const auto ring = [&](f32 y, f32 radius, Skin skin) {
        return Ring{{x, y, 0}, radius * look.limbs, radius * look.limbs, skin};
    };
    const Skin upper = Skin::on(upperArm(side));
    const Skin lower = Skin::on(forearm(side));
    Surface surface;
    surface.loft(
        {ring(1.505f, 0, upper), ring(1.48f, 0.052f, upper), ring(1.42f, 0.068f, upper), ring(1.28f, 0.056f, upper),
         ring(1.18f, 0.046f, upper), ring(1.14f, 0.046f, Skin::between(upperArm(side), forearm(side))),
         ring(1.08f, 0.05f, lower), ring(0.97f, 0.041f, lower), ring(0.88f, 0.032f, lower)},
        kLimbSides, paint(atlas::kArm));
    return surface;
}

Surface leg(const Look& look, Side side) {
    const f32 x = kHipX * outward(side);
    // Thinner legs leave room under the skirt, whose upper rings do not follow the thighs.
    const f32 girth = look.limbs * (look.skirt ? 0.85f : 1);
    const auto ring = [&](f32 y, f32 radius, Skin skin) {
        return Ring{{x, y, 0}, radius * girth, radius * girth * 1.08f, skin};
    };
    const Skin upper = Skin::on(thigh(side));
    const Skin lower = Skin::on(shin(side));
    Surface surface;
    // The top ring is on the pelvis and inside the torso, so no gap opens at the hip when the
    // thigh swings. The ring at 0.5 is at the knee joint and is shared by both bones.
    surface.loft({ring(0.99f, 0.03f, Skin::on(kPelvis)), ring(0.91f, 0.088f, Skin::between(kPelvis, thigh(side), 0.7f)),
                  ring(0.75f, 0.088f, upper), ring(0.56f, 0.068f, upper),
                  ring(0.5f, 0.065f, Skin::between(thigh(side), shin(side))), ring(0.43f, 0.066f, lower),
                  ring(0.31f, 0.064f, lower), ring(0.17f, 0.05f, lower), ring(0.07f, 0.048f, lower)},
                 kLimbSides, paint(atlas::kLeg));
    // The whole shoe follows the foot joint. The toe joint moves none of these vertices; it serves
    // as the end of the leg's chain.
    const Skin shoe = Skin::on(foot(side));
    surface.loft({{{x, 0.05f, 0.19f}, 0, 0, shoe},
                  {{x, 0.036f, 0.16f}, 0.044f, 0.034f, shoe},
                  {{x, 0.045f, 0.07f}, 0.054f, 0.046f, shoe},
                  {{x, 0.06f, -0.04f}, 0.05f, 0.062f, shoe},
                  {{x, 0.05f, -0.075f}, 0, 0, shoe}},
                 kLimbSides, paint(atlas::kShoe));
    return surface;
}

// The shapes are a fist, an open hand, a pointing finger and a grip.
Surface handOf(Side side, u32 shape) {
    const f32 x = kShoulderX * outward(side);
    const Paint skin = paint(atlas::kSkin, hand(side));
    Surface surface;
    if (shape == 1) {
        surface.ellipsoid({x, 0.805f, 0}, {0.02f, 0.095f, 0.046f}, kLimbSides, skin);
    } else {
        surface.ellipsoid({x, 0.835f, 0}, {0.044f, shape == 3 ? 0.07f : 0.06f, 0.05f}, kLimbSides, skin);
    }
    if (shape == 2) {
        surface.cylinder({x, 0.81f, 0.025f}, {x, 0.72f, 0.025f}, 0.012f, 5, skin);
    }
    // Subtracting the outward direction puts the thumb on the side nearer the body, and +z puts it
    // in front.
    surface.ellipsoid({x - 0.02f * outward(side), 0.84f, 0.042f}, {0.016f, 0.034f, 0.016f}, 5, skin);
    return surface;
}

// An open tube round the body or a limb.
Surface band(const cVec& top, f32 height, f32 width, f32 depth, const Paint& cover, f32 taper = 1) {
    Surface surface;
    surface.loft(
        {{top, width, depth, cover.skin}, {top - cVec{0, height, 0}, width * taper, depth * taper, cover.skin}},
        kBodySides, cover);
    return surface.addBackFaces();
}

// The bracer and wraps grow with the limbs factor just as the arm does, so they stay outside it
// for any look: the bracer starts at 0.058 where the forearm is 0.05 at its thickest.
void addFighterGear(std::vector<Mesh>& meshes, const Look& look) {
    const f32 wrap = 0.041f * look.limbs;
    const f32 bracer = 0.058f * look.limbs;
    meshes.push_back({"cort", {band({0, 1.585f, -0.025f}, 0.1f, 0.1f, 0.088f, paint(atlas::kJacket, kChest), 0.92f)}});
    meshes.push_back(
        {"QZ_00", {band({-kShoulderX, 1.1f, 0}, 0.15f, bracer, bracer, paint(atlas::kMetal, forearm(kRight)), 0.82f)}});
    for (const Side side : kSides) {
        meshes.push_back(
            {side == kRight ? "ZglabR" : "ZglabL",
             {band({kShoulderX * outward(side), 0.95f, 0}, 0.08f, wrap, wrap, paint(atlas::kWrap, forearm(side)))}});
    }
}

// What shows from afar: the visible meshes as one, with every other side of their lofts and without the smallest bands.
Mesh farDetailOf(const std::vector<Mesh>& meshes) {
    constexpr f32 kLeastSize = 0.045f;
    Surface coarse;
    for (const Mesh& mesh : meshes) {
        // Only one hand shape for each side is visible. Without this test all four would be merged
        // into one lump.
        if (mesh.entry.flags.has(ScrMeshFlag::Hidden)) {
            continue;
        }
        for (const Surface::Strip& strip : mesh.surfaces.front().strips) {
            // The vertices of a front strip come in pairs, so an odd count is the mark of a back
            // face here.
            const bool isBackFace = strip.size() % 2 != 0;
            const auto isNearStart = [&](const Vertex& vertex) {
                return kelVu0LengthAB(vertex.position, strip[0].position) < kLeastSize;
            };
            if (isBackFace || std::ranges::all_of(strip, isNearStart)) {
                continue;
            }
            Surface::Strip kept;
            for (std::size_t i = 0; i < strip.size(); ++i) {
                // Keeps every second pair of vertices, and the last pair always, so that the strip
                // still ends where it did. Of 12 vertices it keeps 0, 1, 4, 5, 8, 9, 10 and 11.
                if (i / 2 % 2 == 0 || i + 2 >= strip.size()) {
                    kept.push_back(strip[i]);
                }
            }
            coarse.strip(std::move(kept));
        }
    }
    return {"far", {coarse}, {.flags = ScrMeshFlag::FarDetail}};
}

}  // namespace

// Parts are numbered in the order they are added, and the constants in `joint` rely on it: 0 to 4
// for the spine, 5 to 16 for the arms, 17 for the pelvis, 18 to 25 for the legs, then the jaw, the
// two camera parts and the hair. Positions are in the model's space, not relative to the parent.
// It is built once, on the first call.
const Skeleton& humanSkeleton() {
    static const Skeleton skeleton = [] {
        Skeleton bones;
        // Adds joints that each hang from the one before.
        const auto run = [&](s16 parent, std::initializer_list<cVec> positions) {
            for (const cVec& position : positions) {
                parent = bones.add(position, parent);
            }
        };
        run(Skeleton::kModel, {{0, 0.98f, 0}, {0, 1.06f, 0}, {0, 1.25f, 0}, {0, 1.5f, 0}, {0, 1.6f, 0}});
        for (const Side side : kSides) {
            const f32 x = kShoulderX * outward(side);
            run(kChest,
                {{x / 4, 1.44f, 0}, {x * 0.8f, 1.44f, 0}, {x, 1.44f, 0}, {x, 1.14f, 0}, {x, 0.88f, 0}, {x, 0.84f, 0}});
        }
        run(kHips, {{0, 0.98f, 0}});
        for (const Side side : kSides) {
            const f32 x = kHipX * outward(side);
            run(kPelvis, {{x, 0.92f, 0}, {x, 0.5f, 0}, {x, 0.08f, 0}, {x, 0.02f, 0.12f}});
        }
        run(kHead, {{0, 1.6f, 0.05f}});
        // The motion camera's eye, out at the right side, a little ahead and above: a partner who holds the hero from
        // the front or from behind stands off its line of sight.
        run(Skeleton::kModel, {{-3.0f, 2.3f, 1.0f}});
        run(Skeleton::kModel, {{0, 0.75f, -0.1f}});
        run(kHead, {{0, 1.76f, -0.12f}});

        // Pairs each right part with the left one that has the same role: 5 with 11 for the
        // collars and, in the loop below, 18 with 22 for the thighs. Joints on the middle line get
        // no pair.
        for (u8 part = collar(kRight); part < collar(kLeft); ++part) {
            bones.pair(part + collar(kLeft) - collar(kRight), part);
        }
        for (u8 part = thigh(kRight); part < thigh(kLeft); ++part) {
            bones.pair(part + thigh(kLeft) - thigh(kRight), part);
        }
        return bones;
    }();
    return skeleton;
}

std::vector<Mesh> humanMeshes(const Look& look) {
    // The colour of the shoes: in the accent, a belt across a man who lies face down reads as a red rod.
    const Paint leather = paint(atlas::kShoe, kPelvis);
    std::vector<Mesh> meshes{
        {"body", {torso(look).add(head(look)).add(leg(look, kRight)).add(leg(look, kLeft))}},
        {"QZA_00", {arm(look, kRight)}},
        {"L_arm", {arm(look, kLeft)}},
        {"QZA_01", {band({0, 1.045f, 0}, 0.055f, 0.163f * look.waist, 0.118f * look.waist, leather, 1.05f)}},
    };
    for (const Side side : kSides) {
        for (u32 shape = 0; shape < 4; ++shape) {
            // A figure that the game only poses shows its first hands.
            const Flags<ScrMeshFlag> flags = shape == 0 ? Flags<ScrMeshFlag>() : ScrMeshFlag::Hidden;
            meshes.push_back(
                {(side == kRight ? "RH_0" : "LH_0") + std::to_string(shape), {handOf(side, shape)}, {.flags = flags}});
        }
    }
    if (look.fighter) {
        addFighterGear(meshes, look);
    } else {
        // The far mesh is made from those already in the list, so it has to come last. A fighter
        // gets none.
        meshes.push_back(farDetailOf(meshes));
    }
    return meshes;
}

Blob humanModel(const Look& look) {
    return writeModel(humanMeshes(look), humanSkeleton());
}

Blob humanModelOfSize(const Look& look, f32 size) {
    const Skeleton& human = humanSkeleton();
    Skeleton bones;
    for (u8 part = 0; part < human.parts().size(); ++part) {
        // Parents have lower numbers than their children, so copying in order keeps every parent
        // index valid.
        bones.add(human.position(part) * size, human.parts()[part].parent);
    }
    // This needs a loop of its own, since a part's mirror may have a higher number and must exist
    // first. Testing for `mirror > part` makes each pair once, from its lower member.
    for (u8 part = 0; part < human.parts().size(); ++part) {
        if (const s16 mirror = human.parts()[part].mirror; mirror > part) {
            bones.pair(part, static_cast<u8>(mirror));
        }
    }
    cMatrix scale = ZeroMat;
    scale[0].x = scale[1].y = scale[2].z = size;
    // The meshes are built at normal size and scaled afterwards, so the far mesh loses the same
    // small bands whatever `size` is.
    std::vector<Mesh> meshes = humanMeshes(look);
    for (Mesh& mesh : meshes) {
        for (Surface& surface : mesh.surfaces) {
            Surface scaled;
            scaled.texture = surface.texture;
            surface = scaled.add(surface, scale);
        }
    }
    return writeModel(meshes, bones);
}

}  // namespace disc
