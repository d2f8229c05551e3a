// The gallery's 24 photos: the places of the six stages, each at four times of day.

#include <cmath>

#include "disc/formats/image_writer.h"
#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/ui/paint.h"

namespace disc {

using namespace paint;

namespace {

// Twice as wide as high, the same shape as the gallery's box of 224 by 112.
constexpr int kWidth = 256;
constexpr int kHeight = 128;

// Morning, noon, evening and night.
struct DayTime {
    Rgba skyTop;
    Rgba skyBottom;
    Rgba sun;
    // Measured down from the top edge, so a small number is a high sun: 24 at noon, 78 in the
    // morning.
    f32 sunHeight;
    f32 light;
};
// The order is fixed by photoPicture, which takes the photo's place within its group of four as
// the index.
constexpr DayTime kTimes[] = {
    {{120, 170, 230}, {250, 210, 170}, {255, 240, 200}, 78, 0.85f},
    {{60, 130, 230}, {170, 210, 250}, {255, 255, 230}, 24, 1.0f},
    {{70, 40, 110}, {250, 120, 60}, {255, 170, 90}, 70, 0.6f},
    {{8, 12, 40}, {30, 40, 90}, {230, 235, 255}, 30, 0.3f},
};

// A ridge whose height wanders with x.
Shape ridge(f32 base, f32 height, f32 waves, f32 phase) {
    // The value is negative below the skyline and positive above it. The skyline itself moves
    // between base - height and base: for 84 and 26, between 58 and 84.
    return [=](f32 x, f32 y) {
        const f32 top = base - height * (0.5f + 0.5f * std::sin(x / kWidth * waves * 6.2832f + phase));
        return top - y;
    };
}

}  // namespace

// Photos count from 1, so 1 is taken off before dividing: photo 7 is stage 1 at time 2, its
// evening. A photo of 0 would give the index -1 and read outside kTimes.
Blob photoPicture(s32 photo) {
    const s32 stage = (photo - 1) / 4;
    const DayTime& time = kTimes[(photo - 1) % 4];
    const Rgba land = hue(0.08f + 0.13f * static_cast<f32>(stage)).mixedWith({60, 70, 50}, 0.55f);
    const auto f = static_cast<f32>(photo);

    Canvas canvas(kWidth, kHeight);
    canvas.fill(box(0, 0, kWidth, kHeight), downward(0, time.skyTop, 90, time.skyBottom));
    // Gives a sun between 30 and 226 that is the same on each run: photo 4 has 212 mod 196 = 16,
    // hence 46.
    const f32 sunX = 30 + std::fmod(f * 53, 196);
    canvas.fill(circle(sunX, time.sunHeight, 11), outward(sunX, time.sunHeight, 11, time.sun, time.sun.scaled(0.9f)));
    // Painted after the sun, so a low sun can sink behind the ridge.
    canvas.fill(ridge(84, 26, 1.5f + static_cast<f32>(stage) * 0.3f, f), land.scaled(0.7f * time.light + 0.2f));
    if (stage % 2 == 1) {
        for (int house = 0; house < 5; ++house) {
            // Houses are 30 wide and 46 apart, so they don't overlap. The last one starts below
            // 214 and ends inside the picture.
            const f32 left = 18 + static_cast<f32>(house) * 46 + std::fmod(f * 7, 12);
            const f32 top = 70 - std::fmod(f * static_cast<f32>(house + 3), 22);
            canvas.fill(box(left, top, left + 30, 110), Rgba{70, 60, 60}.scaled(time.light + 0.15f));
            // Of the four times just the night, with a light of 0.3, falls under 0.5, so the
            // windows are lit there and dark otherwise.
            canvas.fill(box(left + 8, top + 8, left + 14, top + 16),
                        time.light < 0.5f ? Rgba{255, 220, 120} : Rgba{40, 50, 70});
        }
    }
    canvas.fill(ridge(112, 14, 2.5f, f * 0.7f), land.scaled(0.5f * time.light + 0.15f));
    canvas.fill(outline(box(1, 1, kWidth - 1, kHeight - 1), 2), kPaleGold);
    const std::string number = std::to_string(photo);
    canvas.letter(number, kWidth - 20, kHeight - 16, {.height = 18}, kWhite, 1.5f);
    return writeTim2(canvas);
}

}  // namespace disc
