// `cSubScrOption` and `cSubScrOptionT`, the option pages of the pause menu and of the title. They are one page on two
// tables of entries: the display option, the sound output, the vibration, defaults, an extra page of controls, and on
// the pause menu's page loading a game and leaving it.
#pragma once

#include <array>
#include <span>

#include "ui/subscreen/option_layout.h"
#include "ui/subscreen/sub_scr_base.h"

enum class OptionEntry : u8 { ExtraPage, Display, Sound, Vibration, Load, Leave, Defaults, Back };

// What differs between the two pages.
struct OptionPage {
    LayoutFile file;
    eSubScrId id;
    std::span<const OptionEntry> entries;
    std::span<const u16> descriptions;
    s32 workCount;
    s32 settings;                  // the first of the settings' elements
    std::array<s32, 3> soundWork;  // by output mode
    bool titleVariant;             // the cursor frame follows the entries
};

class cSubScrOption : public cSubScrBase {
public:
    enum class Mode : u8 { List, ExtraFadingIn, Extra, ExtraFadingOut, ConfirmLeave };

    cSubScrOption();

    s32 reset() override;
    void open() override;
    void close() override;
    void move() override;
    void control() override;
    void trans() override;

    cIDBase extraPage;
    s8 cursor = 0;
    s8 confirm = 0;  // 0 yes, 1 no

protected:
    explicit cSubScrOption(const OptionPage& page) : page_(&page) {}

private:
    Mode mode() const { return static_cast<Mode>(step[0]); }
    void setMode(Mode next) { step[0] = static_cast<u8>(next); }
    OptionEntry entry() const { return page_->entries[static_cast<std::size_t>(cursor)]; }
    u8& fadeStep() const;

    void controlList();
    void controlEntry();
    void controlExtra();
    void controlConfirm();
    void showWorks();
    void showTitleWorks();
    void showSettings(u16 description);
    void stepExtraFade();

    const OptionPage* page_;
};

class cSubScrOptionT : public cSubScrOption {
public:
    cSubScrOptionT();
};
