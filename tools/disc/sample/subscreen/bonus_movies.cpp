// The extras' movies: a short card for each file that the movie table names among the bonus entries, in every
// language. A band of colour sweeps under a title, which rises into place, while a chord swells and fades.

#include <set>

#include "base/float_math.h"
#include "disc/formats/movie_writer.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/synth.h"
#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/ui/paint.h"
#include "sound/movie/movie_table.h"

namespace disc {

using namespace paint;

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 448;
constexpr f32 kSeconds = 1.5f;
// Numbers below this one are passed over, so addBonusMovies writes no card for movies 0 and 1.
constexpr s32 kFirstBonusMovie = 2;

struct CardRow {
    std::string_view stem;  // of the file name
    const char* title;
    f32 hue;     // of the band, in turns
    f32 rootHz;  // of the chord
};

// cardOf compares whole stems, so "pub" and "public" each need a row, though they share title, hue
// and root. The first row doubles as the fallback for a stem that matches none.
constexpr CardRow kCards[] = {
    {.stem = "staff", .title = "THE PEOPLE OF VELNORI", .hue = 0.08f, .rootHz = 196.0f},
    {.stem = "pub", .title = "COMING TO THE STREET", .hue = 0.58f, .rootHz = 220.0f},
    {.stem = "public", .title = "COMING TO THE STREET", .hue = 0.58f, .rootHz = 220.0f},
    {.stem = "order", .title = "THE ORDER OF FISTS", .hue = 0.0f, .rootHz = 174.61f},
    {.stem = "e3", .title = "A NIGHT AT THE ARENA", .hue = 0.75f, .rootHz = 246.94f},
};

// "movie/pub_fr.sfd" → "pub" and "FR".
const CardRow& cardOf(std::string_view path, std::string& edition) {
    // A path without a slash works too: rfind gives npos, adding 1 wraps it to 0, and the whole
    // path is taken as the name.
    std::string_view name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    const std::size_t underscore = name.find('_');
    const std::string_view stem = name.substr(0, underscore);
    // The caller hands in the same string twice, so without this the second call would append to
    // the letters of the first, as in "FRFR".
    edition.clear();
    if (underscore != std::string_view::npos) {
        for (const char letter : name.substr(underscore + 1)) {
            // The cast matters because toupper is undefined for a negative char.
            edition += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
    }
    for (const CardRow& card : kCards) {
        if (card.stem == stem) {
            return card;
        }
    }
    // Returns a row of the static table, never a temporary, so a Card may keep the reference.
    return kCards[0];
}

// How far value has come from one end to the other, held to 0 before and 1 after: progress(0.15,
// 0, 0.3) is 0.5. The two ends must differ, as their distance is the divisor.
f32 progress(f32 value, f32 from, f32 to) {
    return base::clamp((value - from) / (to - from), 0, 1);
}

// The lettering is drawn once, in the constructor, and pictureAt only reads it, so each picture of
// the movie costs one pass over the pixels and no new text. Both letterings are as large as the
// picture, so one index serves all three.
class Card {
public:
    Card(const CardRow& row, const std::string& edition)
        : row_(row),
          title_(
              Canvas(kWidth, kHeight)
                  .letter(row.title, kWidth / 2, kHeight / 2, {.height = 34}, downward(200, kPaleGold, 250, kGold), 2)),
          edition_(Canvas(kWidth, kHeight)
                       .letter(edition.empty() ? "VELNORI" : "VELNORI  " + edition, kWidth / 2, 300, {.height = 18},
                               Rgba{200, 200, 210}, 1)) {}

    Image pictureAt(f32 time) const {
        // The product of a fade in over the first 0.3 seconds and a fade out over the last 0.3: 0
        // at the start, 1 between the fades, 0.5 at 1.35 seconds and 0 again at 1.5.
        const f32 gain = progress(time, 0, 0.3f) * (1 - progress(time, kSeconds - 0.3f, kSeconds));
        // Row offset into the title's picture: 24 at the start, 12 at 0.3 seconds, and 0 from 0.6
        // on, when the title stands still.
        const int rise = base::toInt(24 * (1 - progress(time, 0, 0.6f)));
        // The bright spot's column runs from -200 through 256 at half time to 712, so it starts
        // and ends outside the picture.
        const f32 sweep = base::lerp(-200, kWidth + 200, time / kSeconds);
        const Rgba band = hue(row_.hue);
        return Image::generate(kWidth, kHeight, [&](int column, int row) {
            const auto x = static_cast<f32>(column);
            const auto y = static_cast<f32>(row);
            // 1 on the middle row, 224, falling to 0 at 70 rows from it; row 259 gets 0.5.
            const f32 nearBand = std::max(1 - std::fabs(y - kHeight / 2.0f) / 70, 0.0f);
            // The band never drops below 35% of its strength along its length; the rest follows
            // the spot and is gone 220 columns from it. Row 259 is lit 0.5 at the spot and 0.175
            // far from it.
            const f32 lit = nearBand * (0.35f + 0.65f * std::max(1 - std::fabs(x - sweep) / 220, 0.0f));
            f32 r = band.r * lit;
            f32 g = band.g * lit;
            f32 b = band.b * lit;
            const int source = row + rise;
            // With an offset of 24, rows from 424 down would read past the title's last row; they
            // keep the band alone.
            if (source >= 0 && source < kHeight) {
                const Rgba letter = title_.pixels()[static_cast<std::size_t>(source * kWidth + column)];
                // Alpha decides the mix: 0 leaves the band as it is, 255 replaces it with the
                // letter's colour.
                const f32 share = letter.a / 255.0f;
                r += (letter.r - r) * share;
                g += (letter.g - g) * share;
                b += (letter.b - b) * share;
            }
            const Rgba small = edition_.pixels()[static_cast<std::size_t>(row * kWidth + column)];
            // The edition line stays in place and comes in between 0.5 and 0.8 seconds, after most
            // of the title's movement.
            const f32 smallShare = small.a / 255.0f * progress(time, 0.5f, 0.8f);
            r += (small.r - r) * smallShare;
            g += (small.g - g) * smallShare;
            b += (small.b - b) * smallShare;
            // Gain comes last, so band and lettering fade together. The cap keeps the value within
            // what a u8 can hold, since converting a larger float is undefined.
            const auto level = [gain](f32 value) { return static_cast<u8>(std::min(value * gain, 255.0f)); };
            return Rgba{level(r), level(g), level(b)};
        });
    }

private:
    const CardRow& row_;
    Image title_;
    Image edition_;
};

// Root, major third, fifth and octave as plain ratios: 196 Hz gives 196, 245, 294 and 392. Every
// layer lasts as long as the picture, so sound and movie end together.
Pcm chord(f32 rootHz) {
    using enum Timbre;
    constexpr u32 kRate = 44100;
    std::vector<Layer> layers;
    for (const f32 step : {1.0f, 1.25f, 1.5f, 2.0f}) {
        layers.push_back(
            {.timbre = Hollow, .fromHz = rootHz * step, .seconds = kSeconds, .gain = 0.18f, .attack = 0.4f});
    }
    Wave mono = renderLayers(layers, kRate);
    // Applied to the finished mix, not to each layer, so the balance between the four notes is
    // kept.
    normalise(mono, 0.5f);
    return toPcm(mono, kRate, 1, false);
}

}  // namespace

// Each file once: the editions share some of them.
void addBonusMovies(SampleDisc& disc) {
    std::set<std::string> paths;
    for (const Language language : kAllLanguages) {
        for (s32 number = kFirstBonusMovie; number < kMovieCount; ++number) {
            // The table must hold an entry for every language and number in this range, because
            // the result is dereferenced directly. The set drops repeated names.
            paths.insert(MovieEntry(language, number)->name);
        }
    }
    for (const std::string& path : paths) {
        std::string edition;
        // The constructor takes edition by reference, so it sees the string cardOf has filled,
        // whichever argument is evaluated first. Passed by value, it could be copied while still
        // empty.
        const Card card(cardOf(path, edition), edition);
        const auto pictureAt = [&](int number) {
            return card.pictureAt(static_cast<f32>(number) * kMoviePictureSeconds);
        };
        // The extra picture counts number 0, shown at time 0, besides those that fill the
        // duration.
        disc.addFile(path, writeMovie(base::toInt(kSeconds / kMoviePictureSeconds) + 1, pictureAt,
                                      chord(cardOf(path, edition).rootHz)));
    }
}

}  // namespace disc
