// The language screen's layout. Its menu entries are lettered sprites, which the screen tints.

#include "disc/formats/image_writer.h"
#include "disc/formats/layout_writer.h"
#include "disc/formats/message_writer.h"
#include "disc/formats/typeface.h"
#include "disc/sample/sample_disc.h"
#include "game/lang_select_layout.h"

namespace disc {

namespace {

using namespace lang_select;

// The lettering is drawn into an image of this size and shown by a sprite of the same size, so a
// label is not stretched. Changing one of the two constants changes both image and sprite.
constexpr int kLabelWidth = 256;
constexpr int kLabelHeight = 32;
// Four more than a label's height, which leaves a narrow gap between neighbouring entries.
constexpr f32 kEntryPitch = 36;
constexpr f32 kTextScale = 0.8f;

// The sample font has no accents.
struct Texts {
    const char* language;
    const char* confirm;
    // One text for each DisplayChoice, in the order of the enum. A list that is too long does not
    // compile, but one that is too short does, and leaves null pointers at its end.
    std::array<const char*, base::toNumber(DisplayChoice::Count)> display;
    const char* trial;
    const char* position;
    const char* positionHelp;
};

// The rows carry no language number: their order is the numbering. It has to follow the languages
// from kFirstLanguage on, and the labels of the language menu below stand in the same order.
constexpr std::array<Texts, kLanguageChoices> kTexts{{
    {"Choose a language.   {cross} OK",
     "Start now, or set up the display?",
     {"Try 60 Hz for 15 seconds.", "Use 50 Hz.", "Use 60 Hz.", "Move the picture."},
     "{circle} Keep 60 Hz    {triangle} Back to 50 Hz",
     "Move the picture with the pad.",
     "{cross} OK    {square} Centre    {triangle} Cancel"},
    {"Choisissez une langue.   {cross} OK",
     "Commencer, ou ajuster l'image ?",
     {"Essayer 60 Hz pendant 15 secondes.", "Utiliser 50 Hz.", "Utiliser 60 Hz.", "Cadrer l'image."},
     "{circle} Garder 60 Hz    {triangle} Retour en 50 Hz",
     "Cadrez l'image avec la manette.",
     "{cross} OK    {square} Centrer    {triangle} Annuler"},
    {"Sprache einstellen.   {cross} OK",
     "Starten oder das Bild einstellen?",
     {"60 Hz 15 Sekunden lang testen.", "50 Hz verwenden.", "60 Hz verwenden.", "Das Bild verschieben."},
     "{circle} 60 Hz behalten    {triangle} Wieder 50 Hz",
     "Bild mit dem Steuerkreuz verschieben.",
     "{cross} OK    {square} Mitte    {triangle} Abbrechen"},
    {"Scegli una lingua.   {cross} OK",
     "Iniziare o regolare lo schermo?",
     {"Prova 60 Hz per 15 secondi.", "Usa 50 Hz.", "Usa 60 Hz.", "Sposta l'immagine."},
     "{circle} Mantieni 60 Hz    {triangle} Torna a 50 Hz",
     "Sposta l'immagine con i tasti.",
     "{cross} OK    {square} Centra    {triangle} Annulla"},
    {"Elige un idioma.   {cross} OK",
     "Empieza o ajusta la pantalla.",
     {"Probar 60 Hz durante 15 segundos.", "Usar 50 Hz.", "Usar 60 Hz.", "Mover la imagen."},
     "{circle} Mantener 60 Hz    {triangle} Volver a 50 Hz",
     "Mueve la imagen con la cruceta.",
     "{cross} OK    {square} Centrar    {triangle} Cancelar"},
}};

// Each text owns a run of consecutive message numbers, one for each language, and a row fills its
// own place in every run.
Blob messagePack() {
    MessageTexts messages;
    s32 language = base::toNumber(kFirstLanguage);
    for (const Texts& texts : kTexts) {
        // Captures the running language by reference, so the number is always the start of the run
        // plus the language of the current row.
        const auto put = [&](s32 first, const char* text) { messages[static_cast<u16>(first + language)] = text; };
        put(kLanguageMessage, texts.language);
        put(kConfirmMessage, texts.confirm);
        for (s32 choice = 0; choice < std::ssize(texts.display); ++choice) {
            // The display texts are runs laid end to end. With five languages, choice 2 starts at
            // kDisplayMessages + 10, and the third row's text for it lies 2 further on, plus the
            // number of the first language.
            put(kDisplayMessages + choice * kLanguageChoices, texts.display[choice]);
        }
        put(kTrialMessage, texts.trial);
        put(kPositionMessage, texts.position);
        put(kPositionHelpMessage, texts.positionHelp);
        ++language;
    }
    return PackageWriter().add("MSD", writeMessageBank(messages)).build();
}

// Collects elements and textures while the panels are described, and packs them with the messages
// in build(), which therefore comes last. Panels are handed out by reference and used as parents
// while more elements are added, so ElementSet has to keep its elements in place.
class ScreenBuilder {
public:
    const Element& panel(Item id) {
        // The pivot sits at the middle of the screen, so the positions of the children are offsets
        // from there and may be negative.
        return set_.pivot(kScreenCentreX, kScreenCentreY).id(id).with(IdFlag::HidesChildren);
    }

    void text(const Element& panel, Item id, f32 y) { set_.text(0, y, kTextScale).id(id).under(panel); }

    void seconds(const Element& panel, Item id) { set_.number(2, 0, -30, 32, 44).id(id).under(panel); }

    // Entries take consecutive ids from firstEntry, so the Item values after it must be left free
    // for as many labels as are passed.
    void menu(const Element& panel, Item firstEntry, std::initializer_list<const char*> labels) {
        s32 id = base::toNumber(firstEntry);
        // Five labels get y = -90, -54, -18, 18 and 54; two get -36 and 0.
        f32 y = -kEntryPitch * static_cast<f32>(labels.size()) / 2;
        for (const char* label : labels) {
            const TextureRef lettering = texture(typeface_.line(label, kLabelWidth, kLabelHeight));
            set_.sprite(lettering, 0, y, kLabelWidth, kLabelHeight).id(id++).under(panel);
            y += kEntryPitch;
        }
    }

    // Marks the picture's edges.
    void frame(const Element& panel) {
        // One small white picture serves all four bars, stretched by their sprites.
        const TextureRef white = texture(Image(16, 16, kWhite));
        for (const f32 side : {-1.0f, 1.0f}) {
            // Measured about its middle, a bar 4 thick and 8 in from the edge has its outer side 6
            // in. Its length, 12 less than the screen's, puts its ends 6 in as well, so the four
            // bars meet at the corners.
            set_.sprite(white, side * (kScreenCentreX - 8), 0, 4, 2 * kScreenCentreY - 12).under(panel);
            set_.sprite(white, 0, side * (kScreenCentreY - 8), 2 * kScreenCentreX - 12, 4).under(panel);
        }
    }

    Blob build() {
        package_.sets = {{kElementSet, set_.build()}, {kMessagePack, messagePack()}};
        return writeLayoutPackage(package_);
    }

private:
    TextureRef texture(const Image& image) {
        // Read before the insertion below, which makes the map grow. Numbers start at 1, and since
        // nothing is removed, size plus one is always a new key.
        const auto entry = static_cast<u32>(package_.textures.size() + 1);
        package_.textures[entry] = writeTim2(image);
        return {entry, eIdData::LanguageSelect};
    }

    // Letters of height 24 leave room above and below within the label's 32.
    Typeface typeface_{{.height = 24}};
    ElementSet set_;
    LayoutPackage package_;
};

}  // namespace

void addLanguageScreen(SampleDisc& disc) {
    // Below the last entry of the longest menu, whose five labels end at y = 54.
    constexpr f32 kCaptionY = 130;
    ScreenBuilder screen;

    const Element& language = screen.panel(Item::LanguagePanel);
    screen.menu(language, Item::LanguageEntries, {"English", "Francais", "Deutsch", "Italiano", "Castellano"});
    screen.text(language, Item::LanguageText, kCaptionY);

    const Element& confirm = screen.panel(Item::ConfirmPanel);
    // These labels are pictures and stay the same in every language; only the text below them
    // comes from the message bank.
    screen.menu(confirm, Item::ConfirmEntries, {"START", "50 / 60 Hz ..."});
    screen.text(confirm, Item::ConfirmText, kCaptionY);

    const Element& display = screen.panel(Item::DisplayPanel);
    // The order must match DisplayChoice and the display texts in kTexts: the trial, 50 Hz, 60 Hz,
    // then moving the picture.
    screen.menu(display, Item::DisplayEntries, {"60 Hz TEST", "50 Hz", "60 Hz", "< + >"});
    screen.text(display, Item::DisplayText, kCaptionY);

    const Element& trial = screen.panel(Item::TrialPanel);
    screen.seconds(trial, Item::TrialSeconds);
    screen.text(trial, Item::TrialText, kCaptionY);

    const Element& position = screen.panel(Item::PositionPanel);
    screen.frame(position);
    screen.text(position, Item::PositionText, 0);
    screen.text(position, Item::PositionHelp, kCaptionY);

    disc.addFile(std::string("id/") + kLayoutName + ".idd", screen.build());
}

}  // namespace disc
