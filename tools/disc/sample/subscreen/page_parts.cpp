/*
 * Builds the elements, pictures and texts that the sub-screens share, so that the pages look
 * alike. The element helpers add to the caller's set and return the new element with a default
 * layer and colour, which the caller may then override by chaining. Unless changed, the layers
 * rise from the backdrop at 0 through plates at 1 and cursor bars at 2 to words at 3 and text at
 * 4. The texture builders return finished TIM2 images, and packedTexts wraps a page's messages as
 * a set.
 */
#include "disc/sample/subscreen/page_parts.h"

#include "disc/formats/image_writer.h"
#include "disc/formats/package_writer.h"
#include "disc/sample/ui/paint.h"

namespace disc {

using namespace paint;

Element& addBackdrop(ElementSet& set) {
    return addFullScreen(set, art::kSolid).color(tint(6, 8, 16, 0.8f)).z(0);
}

Element& addPlate(ElementSet& set, TextureRef plate, f32 x, f32 y, f32 width, f32 height) {
    // The plate is placed by its top left corner, while bars and words are placed by their centre.
    // Children hung from a plate are therefore measured from its corner.
    return set.sprite(plate, x, y, width, height).anchor(IdAnchor::TopLeft).z(1);
}

Element& addCursorBar(ElementSet& set, f32 x, f32 y, f32 width, f32 height) {
    return set.sprite(art::kSolid, x, y, width, height).color(tint(232, 178, 64, 0.45f)).z(2);
}

Element& addLine(ElementSet& set, f32 x, f32 y, f32 scale, u8 colorCode) {
    // Raises the text by 13 units at full scale so that y is its middle: at a scale of 0.6 it
    // starts 7.8 units higher.
    return set.text(x, y - 13 * scale, scale, colorCode).anchor(IdAnchor::TopLeft).z(4);
}

Element& addCentredLine(ElementSet& set, f32 x, f32 y, f32 scale, u8 colorCode) {
    return set.text(x, y, scale, colorCode).z(4);
}

Element& addWord(ElementSet& set, TextureRef word, f32 x, f32 y, f32 width, f32 height) {
    return set.sprite(word, x, y, width, height).z(3);
}

Blob hitPopupSet(f32 x, f32 y, TextureRef label) {
    constexpr f32 kDigitWidth = 22;
    constexpr f32 kLabelHeight = 12;
    ElementSet set;
    Element& number = set.number(3, x, y, kDigitWidth, 32).id(0).anchor(IdAnchor::TopRight).color(kGoldTint).z(8);
    // The label hangs from the number's top right corner. Its centre lies 6 + 2 = 8 units above
    // that corner, which leaves a gap of 2 between the label and the digits.
    addWord(set, label, -kDigitWidth, -kLabelHeight / 2 - 2, wordWidth(kLabelHeight), kLabelHeight).under(number).z(8);
    return set.build();
}

Blob heroBackdropTexture() {
    Canvas canvas(256, 256);
    canvas.fill(box(0, 0, 256, 256), downward(0, {30, 38, 60}, 256, {8, 10, 18}));
    // The light fades to no opacity at the circle's own radius of 90, so no rim shows against the
    // background.
    canvas.fill(circle(190, 150, 90), outward(190, 150, 90, Rgba{120, 110, 80}.withAlpha(0.5f), kInk.withAlpha(0)));
    return writeTim2(canvas);
}

Blob plateTexture() {
    return writeTim2(Canvas(128, 128).plate(box(2, 2, 126, 126, 6), 2, 0.92f));
}

Blob wordTexture(std::string_view text, int width, int height) {
    return writeTim2(word(text, width, height, kPaleGold, kGold));
}

void addReelCommandTexts(MessageTexts& texts, u16 first) {
    constexpr const char* kCommandTexts[] = {
        "Strikes from afar.",
        "A blow from above.",
        "A kick from the air.",
        "A wave that knocks down all.",
        "A dash through the crowd.",
        "A storm of fists.",
        "The ground shakes.",
        "A blow where it hurts.",
        "A spinning throw.",
        "A whirl of blows.",
        "Throws the foe about.",
        "Heals a little.",
        "A palm that stuns.",
        "Throws what is at hand.",
        "Begs for mercy.",
        "The last blow.",
        "A slam to the ground.",
        "A rising kick.",
        "A palm of stone.",
        "A palm of fire.",
        "A palm of frost.",
        "A palm of storm.",
        "A palm of the void.",
        "A cry that scares.",
        "The ground breaks.",
        "Fools the foe.",
        "Drops the foe.",
        "A kick to the stars.",
        "A wave that drowns.",
        "A bow that fools.",
        "Strikes from far away.",
    };
    // The index is the command's number, so the order of the list matters. The 31 texts fill the
    // messages from `first` to `first` + 30 and replace any that are already there.
    for (u16 command = 0; command < std::size(kCommandTexts); ++command) {
        texts[static_cast<u16>(first + command)] = kCommandTexts[command];
    }
}

Blob packedTexts(const MessageTexts& texts) {
    return PackageWriter().add("MSD", writeMessageBank(texts)).build();
}

}  // namespace disc
