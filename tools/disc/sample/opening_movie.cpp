// The opening movie: the sun rises behind the hills, a blade of light cuts across, and the name lands with a blow.
#include "base/float_math.h"
#include "disc/formats/movie_writer.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/synth.h"
#include "disc/sample/ui/paint.h"
#include "sound/movie/movie_table.h"

namespace disc {

using namespace paint;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 448;
// Also the room for the shake in pictureAt, which reads up to 7 rows beyond the visible ones.
constexpr int kBar = 48;  // black, above and below
constexpr f32 kMiddle = kWidth / 2.0f;
constexpr int kNameY = 236;
constexpr int kRuleY = 288;

// Seconds.
constexpr f32 kCutAt = 0.75f;
// The blade's tip leaves at kCutAt and reaches the right edge at this very moment, so the flash,
// the name and the sparks start as it arrives.
constexpr f32 kBlowAt = 1.1f;
constexpr f32 kShineAt = 1.9f;
constexpr f32 kFadeAt = 3.0f;
constexpr f32 kEndAt = 3.6f;

// 0 before `from` and 1 after `to`.
f32 progress(f32 value, f32 from, f32 to) {
    // `from` may be the greater one, which turns the ramp round: with 280 and 120, a value of 200
    // gives 0.5 and anything below 120 gives 1. The two must differ, as their difference is the
    // divisor.
    return base::clamp((value - from) / (to - from), 0, 1);
}

f32 easeOut(f32 t) {
    // Quick at first, then settling: t = 0.5 already gives 0.875. Expects t within 0 to 1.
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// 1 at distance 0, and gone at `reach`.
f32 bump(f32 distance, f32 reach) {
    // Without the lower limit the square would rise again beyond `reach`. At half the reach the
    // result is 0.25, on either side.
    const f32 near = std::max(1 - std::fabs(distance) / reach, 0.0f);
    return near * near;
}

// Red, green and blue, which add up as light does and may pass 255.
struct Light {
    f32 r = 0;
    f32 g = 0;
    f32 b = 0;

    // Left implicit so that a plain colour can be handed to add and cover. The alpha is dropped
    // here; only cover(Rgba) makes use of it.
    Light(Rgba color) : r(color.r), g(color.g), b(color.b) {}

    // Mixes towards the colour: a share of 0 changes nothing and 1 replaces the light altogether.
    void cover(const Light& color, f32 share) {
        r += (color.r - r) * share;
        g += (color.g - g) * share;
        b += (color.b - b) * share;
    }
    void cover(Rgba color) { cover(color, color.a / 255.0f); }
    void add(const Light& color, f32 share) {
        r += color.r * share;
        g += color.g * share;
        b += color.b * share;
    }
    // The limit is applied only here, after the gain, so overbright light keeps its strength
    // through a fade: 400 at a gain of 0.5 gives 200, not 127.
    Rgba exposed(f32 gain) const {
        const auto level = [gain](f32 value) { return static_cast<u8>(std::min(value * gain, 255.0f)); };
        return {level(r), level(g), level(b)};
    }
};

struct Ridge {
    f32 y;
    f32 swell;
    f32 phase;
    Rgba crest;
    Rgba foot;
};

// From far to near, since each ridge is painted over those before it.
constexpr Ridge kRidges[] = {
    {.y = 276, .swell = 26, .phase = 0.6f, .crest = {84, 26, 48}, .foot = {150, 56, 52}},
    {.y = 312, .swell = 20, .phase = 2.9f, .crest = {42, 16, 38}, .foot = {84, 30, 44}},
    {.y = 352, .swell = 14, .phase = 4.4f, .crest = {14, 10, 22}, .foot = {8, 8, 14}},
};

Image paintHills() {
    Canvas canvas(kWidth, kHeight);
    for (const Ridge& ridge : kRidges) {
        const auto land = [&](f32 x, f32 y) {
            // Rows grow downwards, so the corners of |sin|, at its zeros, become sharp summits and
            // its round tops become hollows. The bump lowers the skyline by up to one swell around
            // the middle, where the sun comes up.
            const f32 peaks = std::fabs(std::sin(x / 97 + ridge.phase)) + std::fabs(std::sin(x / 41 + ridge.phase)) / 3;
            const f32 valley = bump(x - kMiddle, 260);
            // The skyline's row less y: negative in the land and positive in the sky.
            return ridge.y + ridge.swell * (peaks + valley - 1.2f) + std::sin(x / 7 + ridge.phase) - y;
        };
        canvas.fill(land, downward(ridge.y - ridge.swell, ridge.crest, ridge.y + 70, ridge.foot));
    }
    return canvas;
}

Image paintName() {
    return Canvas(kWidth, kHeight)
        .letter("VELNORI", kWidth / 2, kNameY, {.height = 92, .stretch = 1.1f, .slant = 0.2f},
                downward(kNameY - 30, kPaleGold.mixedWith(kWhite, 0.5f), kNameY + 36, kGold.scaled(0.9f)), 3);
}

// Hills and name are painted once, on construction, and only read afterwards. A picture depends on
// these and the time alone, with no state carried over from the one before.
class Opening {
public:
    Image pictureAt(f32 time) const {
        const f32 sinceBlow = time - kBlowAt;
        // bump is symmetrical, so without the test the flash would already swell before the blow.
        const f32 flash = sinceBlow < 0 ? 0 : bump(sinceBlow, 0.45f);
        // Rises over the first 0.9 s and is back at 0 by 3.5 s, which leaves the last tenth of a
        // second black.
        const f32 gain = easeOut(progress(time, 0, 0.9f)) * (1 - progress(time, kFadeAt, kEndAt - 0.1f));
        const f32 sunY = base::lerp(340, 212, easeOut(progress(time, 0, 2.4f)));
        // At most 7 rows either way. The visible rows run from 48 to 399, so row + shake stays
        // within 41 to 406, and the index below stays inside the painted pictures. A stronger
        // shake must not exceed kBar.
        const int shake = base::toInt(flash * 7 * std::cos(sinceBlow * 60));
        Image picture = Image::generate(kWidth, kHeight, [&](int column, int row) {
            if (row < kBar || row >= kHeight - kBar) {
                return kBlack;
            }
            const auto x = static_cast<f32>(column);
            const auto y = static_cast<f32>(row + shake);
            const std::size_t index = (row + shake) * kWidth + column;
            const Rgba hill = hills_.pixels()[index];
            // Behind solid land the sky is not worked out. On the soft edge of a ridge it is, and
            // the cover below mixes the two by the hill's alpha.
            Light light = hill.a == 255 ? Light(hill) : sky(x, y, sunY);
            light.cover(hill);
            addCut(light, x, y, time);
            if (sinceBlow >= 0) {
                addName(light, name_.pixels()[index], x + y * 0.4f, time);
                light.add(kPaleGold, flash * 0.6f);
            }
            return light.exposed(gain);
        });
        if (sinceBlow >= 0) {
            // The picture is already exposed by now, so the sparks get the gain separately in
            // order to fade along with it.
            addSparks(picture, sinceBlow, gain);
        }
        return picture;
    }

private:
    static Light sky(f32 x, f32 y, f32 sunY) {
        constexpr f32 kSunRadius = 122;
        // Negative inside the disc. The factor 0.87 makes the sun about 131 columns by 122 rows in
        // radius, which looks round when 640 by 448 pixels fill a 4:3 screen.
        const f32 fromSun = std::sqrt((x - kMiddle) * (x - kMiddle) * 0.87f + (y - sunY) * (y - sunY)) - kSunRadius;
        Light light = Rgba{12, 14, 36};
        // The glow is full from row 330 down and gone at row 30.
        light.cover(Rgba{214, 96, 56}, bump(std::min(y - 330, 0.0f), 300));
        light.add(Rgba{104, 22, 12}, bump(std::max(fromSun, 0.0f), 190));
        Light sun = Rgba{244, 58, 42};
        sun.cover(Rgba{255, 176, 72}, progress(y - sunY, -kSunRadius, kSunRadius));
        // The share runs from 0 one pixel outside the rim to 1 one pixel inside, which smooths the
        // edge.
        light.cover(sun, progress(fromSun, 1, -1));
        return light;
    }

    // The blade's tip races across and leaves a thin rule behind.
    static void addCut(Light& light, f32 x, f32 y, f32 time) {
        constexpr f32 kGlow = 26;
        // Nothing is lost by leaving here: kGlow is the widest reach used below, and bump is 0
        // from there on.
        if (time < kCutAt || std::fabs(y - kRuleY) >= kGlow) {
            return;
        }
        // How many columns the tip is past x, negative ahead of it. It keeps growing after the
        // blow, so the white trail runs off to the right while the gold rule stays.
        const f32 behindTip = (time - kCutAt) / (kBlowAt - kCutAt) * kWidth - x;
        light.add(kWhite,
                  bump(behindTip, behindTip < 0 ? 30 : 420) * (bump(y - kRuleY, 4) + bump(y - kRuleY, kGlow) / 2));
        if (behindTip > 0) {
            light.add(kPaleGold, bump(y - kRuleY, 3) * progress(std::fabs(x - kMiddle), 280, 120));
        }
    }

    // `across` runs along the letters and leans with them.
    static void addName(Light& light, Rgba letter, f32 across, f32 time) {
        if (letter.a != 0) {
            light.cover(letter);
            const f32 shine = base::lerp(60, 780, progress(time, kShineAt, kShineAt + 0.7f));
            // Scaled by the letter's red and alpha, so darker parts and soft edges catch less of
            // the shine.
            light.add(kWhite, bump(across - shine, 60) * letter.r * letter.a / (255.0f * 255));
        }
    }

    static void addSparks(Image& picture, f32 age, f32 gain) {
        constexpr int kSparks = 90;
        constexpr int kRadius = 3;
        // A spark's path follows from its index and age alone, so it moves smoothly from picture
        // to picture without anything being stored.
        for (int i = 0; i < kSparks; ++i) {
            // Multiples of irrational numbers scatter evenly.
            const auto scatter = [i](f32 step) { return std::fmod(static_cast<f32>(i) * step, 1.0f); };
            const f32 angle = kTwoPi * scatter(0.618034f);
            const f32 flown = base::lerp(30, 150, scatter(0.414214f)) * easeOut(progress(age, 0, 1.2f));
            const f32 x = base::lerp(100, 540, scatter(0.732051f)) + flown * std::cos(angle) + 10 * age;
            const f32 y = kNameY + flown * std::sin(angle) * 0.8f - 14 * age;
            // Full for the first 0.2 s, then cooling to nothing between 1 and 2.8 s after the
            // blow, at a different time for each spark.
            const f32 heat = gain * (1 - progress(age, 0.2f, base::lerp(1, 2.8f, scatter(0.236068f))));
            for (int v = base::toInt(y) - kRadius; v <= base::toInt(y) + kRadius; ++v) {
                for (int u = base::toInt(x) - kRadius; u <= base::toInt(x) + kRadius; ++u) {
                    const f32 glow = bump(std::hypot(static_cast<f32>(u) - x, static_cast<f32>(v) - y), kRadius);
                    // Doubling and limiting gives the spark a solid core wherever glow is 0.5 or
                    // more.
                    picture.blend(u, v, kPaleGold.withAlpha(std::min(2 * glow * heat, 1.0f)));
                }
            }
        }
    }

    Image hills_ = paintHills();
    Image name_ = paintName();
};

Pcm soundtrack() {
    using enum Timbre;
    constexpr u32 kRate = 44100;
    constexpr f32 kRing = kEndAt - kBlowAt;
    std::vector<Layer> centre = {
        {.timbre = Hollow, .fromHz = 73.42f, .seconds = 1.7f, .gain = 0.2f, .attack = 0.9f},
        {.timbre = Noise, .fromHz = 200, .toHz = 700, .seconds = 1.2f, .gain = 0.08f, .attack = 0.9f},
        {.timbre = Sine, .fromHz = 120, .toHz = 34, .seconds = 0.7f, .gain = 0.9f, .at = kBlowAt},
        {.timbre = Noise, .fromHz = 1800, .toHz = 160, .seconds = 0.5f, .gain = 0.45f, .at = kBlowAt},
    };
    for (const f32 hz : {146.83f, 220.0f, 293.66f, 369.99f, 440.0f}) {
        centre.push_back({.timbre = Hollow, .fromHz = hz, .seconds = kRing, .gain = 0.16f, .at = kBlowAt});
    }
    // These follow the blade and the shine from left to right.
    const Wave blade = renderLayers(
        {{.timbre = Noise, .fromHz = 900, .toHz = 7000, .seconds = 0.55f, .at = kCutAt, .attack = 0.25f}}, kRate, 0.3f);
    std::vector<Layer> bells;
    for (const f32 hz : {1174.66f, 1479.98f, 1760.0f, 2349.32f}) {
        // size() is read before the bell is added, so the bells start at 2.0, 2.12, 2.24 and 2.36
        // s, and the last ends at 3.46 s, before the movie does.
        bells.push_back({.timbre = Bell, .fromHz = hz, .seconds = 1.1f, .at = kShineAt + 0.1f + 0.12f * bells.size()});
    }

    Wave stereo(2 * static_cast<std::size_t>(kEndAt * kRate));
    const auto mixIn = [&](const Wave& wave, const std::function<f32(f32)>& sideAt) {
        // A wave longer than the movie is cut off, and a shorter one leaves the rest as it was.
        // Waves start at the movie's time 0, so sideAt receives movie seconds.
        for (std::size_t i = 0; i < std::min(wave.size(), stereo.size() / 2); ++i) {
            const f32 side = sideAt(static_cast<f32>(i) / kRate);
            // The squares of the two shares add up to 1, which keeps the loudness even while a
            // sound crosses; in the middle each side gets about 0.71. `side` must stay within 0 to
            // 1 for the roots.
            stereo[2 * i] += wave[i] * base::sqrt(1 - side);
            stereo[2 * i + 1] += wave[i] * base::sqrt(side);
        }
    };
    mixIn(renderLayers(centre, kRate), [](f32) { return 0.5f; });
    // The same ramp that drives the blade's tip across the picture.
    mixIn(blade, [](f32 time) { return progress(time, kCutAt, kBlowAt); });
    mixIn(renderLayers(bells, kRate, 0.16f), [](f32 time) { return 0.8f * progress(time, kShineAt, kShineAt + 0.7f); });
    normalise(stereo, 0.6f);
    return toPcm(stereo, kRate, 2, false);
}

}  // namespace

void addOpeningMovie(SampleDisc& disc) {
    const Opening opening;
    const auto pictureAt = [&](int number) {
        return opening.pictureAt(static_cast<f32>(number) * kMoviePictureSeconds);
    };
    // One more than the whole steps in the running time, because picture 0 shows time 0. The final
    // pictures fall after the fade and are black.
    disc.addFile(kLogoMoviePath, writeMovie(base::toInt(kEndAt / kMoviePictureSeconds) + 1, pictureAt, soundtrack()));
}

}  // namespace disc
