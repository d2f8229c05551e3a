/*
 * Fills the sample disc with the cockpit's data in three steps: entries of the core package, the
 * languages' packages, and separate layout files. Pictures, font and widget layouts are built once
 * and serve all languages, while the player bar's sets and the cockpit texts are made inside the
 * language loop.
 */
#include "disc/sample/ui/user_interface.h"

#include "disc/formats/font_writer.h"
#include "disc/sample/ui/ui_art.h"
#include "disc/sample/ui/ui_layouts.h"
#include "disc/sample/ui/ui_text.h"
#include "ui/cockpit/cockpit_layouts.h"
#include "ui/skill/skill_format.h"

namespace disc {

namespace {

void addCoreEntries(PackageWriter& coreBin) {
    // The writer is given entry + 1, as it is for the reel icons below.
    const auto set = [&](u32 entry, std::string_view tag, Blob data) { coreBin.set(entry + 1, tag, std::move(data)); };
    set(kCoreBinDefaultTexture, "TM2", defaultTexture());
    set(kCoreBinBalloon, "TM2", balloonTexture());
    for (const u32 entry : {kCoreBinJapaneseSkills, kCoreBinOverseasSkills, kCoreBinDebugSkills}) {
        set(entry, "SLD", skillTable());
    }
}

void addLanguageFiles(SampleDisc& disc) {
    std::vector<Blob> reelIcons;
    std::ranges::transform(reelIconNames(), std::back_inserter(reelIcons), reelIcon);
    const FontFiles font = writeFont();
    LayoutPackage system{.textures = systemTextures()};
    addWidgetSets(system);
    addScreenSets(system);

    for (const Language language : kAllLanguages) {
        PackageWriter& file = disc.languageFile(language);
        for (u32 entry = 0; entry < reelIcons.size(); ++entry) {
            file.set(entry + 1, "TM2", reelIcons[entry]);
        }
        // The ring's centre depends on the language, so this has to come before the package is
        // written for that language.
        addPlayerBarSets(system, IsEuropean(language) ? kEuropeanLevelRingCentre : kLevelRingCentre);
        // These calls name no entry, so their order matters: layouts, font sheet, font attributes,
        // system texts, cockpit texts, after the numbered icons.
        file.add("IDD", writeLayoutPackage(system)).add("MST", font.sheet).add("MSA", font.attributes);
        file.add("MSD", writeMessageBank(systemMessages())).add("MSD", writeMessageBank(cockpitMessages(language)));
    }
}

// Every language falls back to these plain names.
void addLayoutFiles(SampleDisc& disc) {
    const auto add = [&](const LayoutFile& file, Blob bytes) {
        disc.addFile("id/" + std::string(file.name) + ".idd", std::move(bytes));
    };
    add(kBossBarFile, bossBarLayout());
    add(kMiddleBossFile, middleBossLayout());
    add(kLastBossFile, lastBossLayout());
    add(kTicketFile, ticketLayout());
    add(kTutorialFile, tutorialLayout());
}

}  // namespace

void addUserInterface(SampleDisc& disc) {
    addCoreEntries(disc.coreBin());
    addLanguageFiles(disc);
    addLayoutFiles(disc);
}

}  // namespace disc
