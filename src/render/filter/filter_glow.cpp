// Glow and cross glare: the bright parts of the picture, smeared at half size and added back.
#include "render/filter/filter_pass.h"
#include "render/filter/filter_tables.h"

using namespace filter;

namespace {

// The half-size buffers, by their use.
constexpr int kBright = 0;
constexpr int kFirst = 1;
constexpr int kSecond = 2;
// Collects the finished rays. The shrinking and the smears use only the other three buffers, so
// the sum survives from ray to ray.
constexpr int kGlare = 3;

constexpr gs::Clamp kInsideBorder = Region(1, 1, kHalf);

// Further than this a copy misses the buffer, and its coordinates would wrap.
constexpr int kFarthestShift = 1024 * gs::kSubpixels;

constexpr FilterPass WorkPass(int from, int to, int stripWidth) {
    return {.source = Source(WorkBlock(from), kHalf),
            .sampling = Jittered(kHalf),
            .clamp = kInsideBorder,
            .target = Target(WorkBlock(to), kHalf),
            .size = kHalf,
            .stripWidth = stripWidth};
}

constexpr FilterPass ShiftedWorkPass(int from, int to, int x, int y, std::optional<gs::Alpha> blend) {
    FilterPass pass = WorkPass(from, to, kWideStrips);
    pass.shiftX = x;
    // Only y is halved: a shift of 64 both ways moves the copy 4 pixels across and 2 rows down.
    pass.shiftY = y / 2;
    pass.blend = blend;
    return pass;
}

// Scales the shrunk picture by the table's alpha at each pixel's green.
constexpr FilterPass BrightPass(const Sampling& sampling, int stripWidth) {
    return {.source = Indices(WorkBlock(kFirst), kHalf),
            .sampling = sampling,
            .target = Target(WorkBlock(kBright), kHalf),
            .blend = kScaleDest,
            .size = kHalf,
            .stripWidth = stripWidth};
}

constexpr FilterPass AddToPicture(int from, Size sampled, int stripWidth) {
    return {.source = Source(WorkBlock(from), kHalf),
            .sampling = Jittered(sampled),
            .clamp = kInsideBorder,
            .blend = gs::kBlendAdd,
            .stripWidth = stripWidth};
}

}  // namespace

void classCFILTER_TAG::copyWork(int from, int to) {
    drawPass(WorkPass(from, to, kNarrowStrips));
}

void classCFILTER_TAG::fillWork(int buffer) {
    // Without a source the sprite is filled with the current colour, which `shrinkAndIndex` has
    // made black. The pass still flips the jitter, although it samples nothing, and so decides
    // which of the following passes are shifted.
    drawPass({.sampling = Jittered(kHalfBuffer),
              .target = Target(WorkBlock(buffer), kHalfBuffer),
              .size = kHalfBuffer,
              .stripWidth = kNarrowStrips});
}

void classCFILTER_TAG::copyWorkOffset(int from, int to, int x, int y) {
    drawPass(ShiftedWorkPass(from, to, x, y, std::nullopt));
}

void classCFILTER_TAG::blendWorkOffset(int from, int to, int x, int y, int factor) {
    drawPass(ShiftedWorkPass(from, to, x, y, gs::blendMixFixed(factor)));
}

void classCFILTER_TAG::addWorkOffset(int from, int to, int x, int y, int factor) {
    drawPass(ShiftedWorkPass(from, to, x, y, gs::blendAddFixed(factor)));
}

// Leaves the shrunk picture in one buffer, its green as indices in the next, the ramp's table loaded and the colour
// black.
void classCFILTER_TAG::shrinkAndIndex(int stripWidth, const FilterRamp& brightness) {
    addReg(gs::Rgbaq{0});
    drawPass({.source = Source(kDrawn, kFull),
              .sampling = Jittered(kFull),
              .clamp = Region(0, 1, kFull),
              .target = Target(WorkBlock(kBright), kHalf),
              .size = kHalf,
              .stripWidth = stripWidth});
    // Has to run before the bright pass, which scales the shrunk picture in place and would change
    // the green that the indices come from.
    drawPass(ChannelStep(WorkBlock(kBright), WorkBlock(kFirst), kHalfBuffer, kNarrowStrips));
    FilterClut table;
    buildRampClut(brightness, table, RampIndex::Linear, kUnchanged);
    uploadClut(kClut, table);
}

// Four copies of the second buffer, moved diagonally, averaged into the first.
void classCFILTER_TAG::spreadGlow(int distance) {
    // The first copy is opaque and replaces what the buffer held; the other three are mixed into
    // it, so it has to stay first.
    copyWorkOffset(kSecond, kFirst, distance, distance);
    // With 128 as the whole, the falling factors even out the shares: the four copies end at about
    // 0.23, 0.23, 0.28 and 0.25.
    blendWorkOffset(kSecond, kFirst, -distance, distance, 64);
    blendWorkOffset(kSecond, kFirst, -distance, -distance, 48);
    blendWorkOffset(kSecond, kFirst, distance, -distance, 32);
}

void classCFILTER_TAG::drawGlow() {
    shrinkAndIndex(kNarrowStrips, params.ramps.glow);
    drawPass(BrightPass(Jittered(kHalf), kNarrowStrips));
    copyWork(kBright, kSecond);
    // The shifted copies do not reach the whole buffer. Clearing it keeps the old indices from
    // showing at the uncovered edges.
    fillWork(kFirst);
    int distance = std::min<int>(params.glowStep, kFarthestShift);
    spreadGlow(distance);
    // Each round spreads the result of the last one twice as far: a step of 16 with two iterations
    // shifts by 1, 2 and 4 pixels. With no iterations the first spread remains.
    for (int i = 0; i < params.glowIterations; ++i) {
        distance = std::min(2 * distance, kFarthestShift);
        copyWork(kFirst, kSecond);
        spreadGlow(distance);
    }
    drawPass(AddToPicture(kFirst, {kHalf.width, kHalf.height - 1}, kNarrowStrips));
}

void classCFILTER_TAG::drawCrossGlare() {
    // Green up to 200 gives no glare; above that the share rises until it is full at 255.
    static constexpr FilterRamp kBrightest =
        FilterRamp::make({{0, 0}, {0, 200}, {0xffffffff, 255}}, {{0, 0}, {0, 200}, {0xffffffff, 255}});
    constexpr int kStep = 4 * gs::kSubpixels;
    struct Ray {
        int x, y;
    };
    static constexpr Ray kRays[] = {{kStep, 0}, {0, kStep}, {-kStep, 0}, {0, -kStep}};
    // The weights fall by 0.95 for each pixel of the shift.
    static constexpr struct {
        // The weight is 128 * 0.95^(4 * steps), rounded down: 104 for 4 pixels, 45 for 20. The
        // shifts add up, so a ray reaches 4 + 8 + 12 + 16 + 20 = 60 pixels. The buffers alternate,
        // and an odd number of smears ends in the second one, where the code below expects the
        // ray.
        int from, to, steps, weight;
    } kSmears[] = {{kBright, kSecond, 1, 104},
                   {kSecond, kFirst, 2, 84},
                   {kFirst, kSecond, 3, 69},
                   {kSecond, kFirst, 4, 56},
                   {kFirst, kSecond, 5, 45}};

    shrinkAndIndex(kWideStrips, kBrightest);
    drawPass(BrightPass({.size = kHalf, .byFraction = true}, kWideStrips));
    for (const Ray& ray : kRays) {
        for (const auto& smear : kSmears) {
            // The plain copy overwrites what an earlier smear left, then the shifted one is added.
            // The result is the source plus its weighted shift.
            copyWork(smear.from, smear.to);
            addWorkOffset(smear.from, smear.to, ray.x * smear.steps, ray.y * smear.steps, smear.weight);
        }
        // The first ray replaces the glare buffer, which therefore needs no clearing; the others
        // are added at full weight.
        if (&ray == kRays) {
            copyWork(kSecond, kGlare);
        } else {
            addWorkOffset(kSecond, kGlare, 0, 0, gs::kFull);
        }
    }
    drawPass(AddToPicture(kGlare, kHalf, kWideStrips));
}
