// The sample disc's one human figure. Every character is this skeleton with a `Look` of its own, so all share the same
// clips. It faces +z, and +x is its left.
#pragma once

#include "disc/formats/image_writer.h"
#include "disc/formats/model_writer.h"
#include "object/physics/chain_lists.h"

namespace disc {

enum Side : u8 { kRight, kLeft };
inline constexpr Side kSides[] = {kRight, kLeft};

// The sign of x on that side.
constexpr f32 outward(Side side) {
    return side == kLeft ? 1.0f : -1.0f;
}

namespace joint {

inline constexpr u8 kHips = 0, kBelly = 1, kChest = 2, kNeck = 3, kHead = 4;
inline constexpr u8 kPelvis = 17, kJaw = 26, kCameraEye = 27, kCameraTarget = 28, kHair = 29;

// clang-format off
constexpr u8 collar(Side side)   { return 5 + 6 * side; }
constexpr u8 shoulder(Side side) { return collar(side) + 1; }
constexpr u8 upperArm(Side side) { return collar(side) + 2; }
constexpr u8 forearm(Side side)  { return collar(side) + 3; }
constexpr u8 wrist(Side side)    { return collar(side) + 4; }
constexpr u8 hand(Side side)     { return collar(side) + 5; }
constexpr u8 thigh(Side side)    { return 18 + 4 * side; }
constexpr u8 shin(Side side)     { return thigh(side) + 1; }
constexpr u8 foot(Side side)     { return thigh(side) + 2; }
constexpr u8 toe(Side side)      { return thigh(side) + 3; }
// clang-format on

}  // namespace joint

// At rest it stands upright with its arms hanging straight down.
const Skeleton& humanSkeleton();

enum class Hair : u8 { Cropped, Spiked, Ponytail, Bald };
enum class Hat : u8 { None, Cap, Brimmed, Headband };

struct Look {
    Rgba skin{224, 172, 132};
    Rgba hair{60, 40, 28};
    Rgba jacket{90, 110, 140};
    Rgba shirt{225, 220, 205};
    Rgba trousers{60, 62, 74};
    Rgba shoes{52, 38, 30};
    Rgba accent{190, 50, 40};  // hat and wraps

    f32 chest = 1;  // factors on the girth of each
    f32 waist = 1;
    f32 limbs = 1;
    Hair hairCut = Hair::Cropped;
    Hat hat = Hat::None;
    bool sleeves = true;
    bool beard = false;
    bool skirt = false;
    bool fighter = false;  // has a high collar, a bracer and wrapped wrists
};

// One texture covers the whole figure.
Image humanTexture(const Look& look);
std::vector<Mesh> humanMeshes(const Look& look);
Blob humanModel(const Look& look);
// The same figure, `size` times as large, bones and all: for one that the game draws at many times its model's size.
Blob humanModelOfSize(const Look& look, f32 size);

// Where the texture has each of its areas.
namespace atlas {

inline constexpr int kWidth = 256;
inline constexpr int kHeight = 128;

struct Area {
    int left, top, width, height;

    // A texel inside, so that filtering does not pick up the neighbours.
    constexpr TextureRect rect() const {
        return {(left + 1.0f) / kWidth, (top + 1.0f) / kHeight, (left + width - 1.0f) / kWidth,
                (top + height - 1.0f) / kHeight};
    }
};

inline constexpr Area kHead{0, 0, 128, 64};
inline constexpr Area kTorso{0, 64, 128, 64};
inline constexpr Area kArm{128, 0, 64, 64};
inline constexpr Area kLeg{192, 0, 64, 64};
inline constexpr Area kSkin{128, 64, 32, 32};
inline constexpr Area kHair{160, 64, 32, 32};
inline constexpr Area kShoe{192, 64, 32, 32};
inline constexpr Area kAccent{224, 64, 32, 32};
inline constexpr Area kJacket{128, 96, 32, 32};
inline constexpr Area kTrousers{160, 96, 32, 32};
inline constexpr Area kMetal{192, 96, 32, 32};
inline constexpr Area kWrap{224, 96, 32, 32};

}  // namespace atlas

// Cloth that hangs in an arc round the part that wears it, with one row of swinging parts for each chain.
struct GarmentCut {
    Rgba color;
    Rgba trim;
    f32 length = 0.6f;
    f32 arc = 4.6f;  // radians, centred on the back
    f32 top = 0.06f;
};

// A package whose first two entries are the model and its texture.
Blob garmentPackage(const ChainLists& chains, const GarmentCut& cut);

}  // namespace disc
