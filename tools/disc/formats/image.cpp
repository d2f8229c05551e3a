/*
 * Mixes and draws RGBA pixels, and reduces an image to a palette with one index per pixel. For the
 * palette, quantise counts the distinct colours, groups them by opacity and keeps splitting the
 * group with the largest error. Each final group becomes one entry, its mean colour. The groups
 * are views into one colour list, which is reordered in place and must not grow meanwhile.
 */
#include "disc/formats/image.h"

#include <map>
#include <span>

#include "base/float_math.h"

namespace disc {

namespace {

constexpr u8 Rgba::*kChannels[] = {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a};

u8 toByte(f32 value) {
    return base::toInt<u8>(value + 0.5f);
}

struct UsedColor {
    Rgba color;
    u32 pixels = 0;
};

// Colours that will share a palette entry.
struct Group {
    std::span<UsedColor> colors;
    Rgba mean{};
    u8 Rgba::*widest = nullptr;  // the channel in which they differ most
    double error = 0;            // in that channel

    // Colours weigh by their pixel count, and the group must not be empty. One pixel of 0 and
    // three of 4 give a sum of 12, squares of 48, a mean of 3 and a spread of 48 - 144 / 4 = 12.
    explicit Group(std::span<UsedColor> members) : colors(members) {
        for (const auto channel : kChannels) {
            double pixels = 0;
            double sum = 0;
            double squares = 0;
            for (const UsedColor& used : colors) {
                pixels += used.pixels;
                sum += 1.0 * used.pixels * used.color.*channel;
                squares += 1.0 * used.pixels * (used.color.*channel) * (used.color.*channel);
            }
            mean.*channel = toByte(static_cast<f32>(sum / pixels));
            const auto [low, high] =
                std::ranges::minmax(colors, {}, [&](const UsedColor& used) { return used.color.*channel; });
            const double spread = squares - sum * sum / pixels;
            // A channel with a single value cannot be split, so it is passed over. If that holds
            // for all four, widest stays null and the group is one colour.
            if (low.color.*channel != high.color.*channel && (!widest || spread > error)) {
                widest = channel;
                error = spread;
            }
        }
    }
};

// Moves the colours that pass to the front and answers how many they are.
template <typename Test>
std::size_t separate(std::span<UsedColor> colors, Test test) {
    return std::stable_partition(colors.begin(), colors.end(),
                                 [&](const UsedColor& used) { return test(used.color); }) -
           colors.begin();
}

// The game's tests tell opaque and clear texels from all others, so they start in groups of their own.
std::vector<Group> groupsByOpacity(std::span<UsedColor> colors) {
    const std::size_t clear = separate(colors, [](Rgba color) { return color.a == 0; });
    const std::size_t partial = separate(colors.subspan(clear), [](Rgba color) { return color.a < 255; });
    std::vector<Group> groups;
    for (const auto members : {colors.first(clear), colors.subspan(clear, partial), colors.subspan(clear + partial)}) {
        if (!members.empty()) {
            groups.emplace_back(members);
        }
    }
    return groups;
}

void splitWorst(std::vector<Group>& groups) {
    // Groups of one colour rank last with -1. The caller splits only while there are fewer groups
    // than colours, so some group still has a channel to split by.
    Group& worst =
        *std::ranges::max_element(groups, {}, [](const Group& group) { return group.widest ? group.error : -1; });
    const auto channel = worst.widest;
    std::size_t low = separate(worst.colors, [&](Rgba color) { return color.*channel < worst.mean.*channel; });
    // The rounded mean can equal the lowest value, as with 10 and 11 and a mean of 10. Splitting
    // off the colours at the mean then keeps both halves from being empty.
    if (low == 0) {
        low = separate(worst.colors, [&](Rgba color) { return color.*channel == worst.mean.*channel; });
    }
    // Copied first because the next line overwrites worst. The new group is added last, as growing
    // the vector may leave the reference dangling.
    const std::span<UsedColor> colors = worst.colors;
    worst = Group(colors.first(low));
    groups.emplace_back(colors.subspan(low));
}

}  // namespace

Rgba Rgba::mixedWith(Rgba other, f32 amount) const {
    Rgba mixed;
    for (const auto channel : kChannels) {
        mixed.*channel = toByte(base::lerp(this->*channel, other.*channel, base::clamp(amount, 0, 1)));
    }
    return mixed;
}

Rgba Rgba::scaled(f32 brightness) const {
    return {toByte(r * brightness), toByte(g * brightness), toByte(b * brightness), a};
}

Rgba Rgba::withAlpha(f32 opacity) const {
    return {r, g, b, toByte(opacity * 255)};
}

void Image::set(int x, int y, Rgba color) {
    // Pixels outside are dropped, so fill and draw may reach over the edges.
    if (contains(x, y)) {
        pixels_[y * width_ + x] = color;
    }
}

void Image::blend(int x, int y, Rgba color) {
    // Leaving on a clear colour also avoids 0 / 0 below when both pixels are clear.
    if (!contains(x, y) || color.a == 0) {
        return;
    }
    const Rgba below = at(x, y);
    const f32 cover = color.a / 255.0f;
    // The new colour's share is its cover within the combined opacity. A cover of 0.5 over an
    // opacity of 0.5 gives 0.75 and a share of two thirds; over a clear pixel the share is 1, so
    // the hidden colour does not show.
    const f32 opacity = cover + below.a / 255.0f * (1 - cover);
    set(x, y, below.mixedWith(color, cover / opacity).withAlpha(opacity));
}

Image& Image::fill(int left, int top, int width, int height, Rgba color) {
    // With a width of 0 the loop does not run, so nothing is divided by it.
    for (int i = 0; i < width * height; ++i) {
        set(left + i % width, top + i / width, color);
    }
    return *this;
}

Image& Image::draw(int left, int top, const Image& other) {
    for (int i = 0; i < other.width_ * other.height_; ++i) {
        blend(left + i % other.width_, top + i / other.width_, other.pixels_[i]);
    }
    return *this;
}

IndexedImage quantise(const Image& image, u32 colorCount) {
    std::map<Rgba, u32> table;  // first each colour's pixel count, then its index
    for (const Rgba color : image.pixels()) {
        ++table[color];
    }
    std::vector<UsedColor> colors;
    for (const auto& [color, pixels] : table) {
        colors.push_back({color, pixels});
    }

    std::vector<Group> groups = groupsByOpacity(colors);
    // Stops early when the image has fewer colours than the palette, and each colour then has its
    // own entry. colorCount has to cover the opacity groups present, up to three, or at() throws
    // below.
    while (groups.size() < std::min<std::size_t>(colorCount, colors.size())) {
        splitWorst(groups);
    }

    // Entries without a group stay clear, so the palette has its full length.
    IndexedImage result{.palette = std::vector<Rgba>(colorCount, kClear)};
    for (u32 index = 0; index < groups.size(); ++index) {
        result.palette.at(index) = groups[index].mean;
        for (const UsedColor& used : groups[index].colors) {
            table[used.color] = index;
        }
    }
    for (const Rgba color : image.pixels()) {
        // An index is one byte, so colorCount may be 256 at most.
        result.indices.push_back(static_cast<u8>(table[color]));
    }
    return result;
}

}  // namespace disc
