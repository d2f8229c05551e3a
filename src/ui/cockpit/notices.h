// The widgets that tell the player something new: the queue of gain notices, and the tutorial pages.
#pragma once

#include <array>

#include "ui/cockpit/widget.h"

class cCockScroll : public cCockBase {
public:
    static constexpr u16 kReelCommand = 0;
    static constexpr u16 kSkill = 1;

    void init() override;
    void roomInit() override;
    void move() override;
    void trans() override;

    // Queues the notice of a gain. It is lost when four are waiting.
    void OnScroll(u16 number, u16 kind);

    // From the manager, so that notices keep clear of the bars.
    bool bossShown = false;
    bool lastBossShown = false;

private:
    enum class State : u8 { Idle, Drop, Unroll, Hold, RollUp, Leave, Next };

    struct Notice {
        u16 messNo = 0;
        u16 kind = kReelCommand;
    };

    void resetLayouts();
    void animate(cIDBase& layout);
    void drop(cIDWork& root);
    bool onScreen() const { return state != State::Idle && state != State::Next; }
    cIDBase& currentLayout() { return queue[0].kind == kReelCommand ? *this : skillLayout; }

    cIDBase skillLayout;
    std::array<Notice, 4> queue;
    u32 queueLength = 0;
    State state = State::Idle;
    s16 timer = 0;
};

class cCockTutorial : public cCockBase {
public:
    enum class State : u8 { Closed, Start, Growing, Shown, Closing, Done };

    void init() override;
    // Called by the modules of rooms with tutorial triggers.
    void roomInit() override;
    void move() override;
    void trans() override;
    void roomRelease();

    // Opens the page with that title message.
    void TutorialON(u16 title);

    State state = State::Closed;  // the opener sets Closing, and waits for Closed

private:
    static constexpr u16 kNoPage = 0xffff;

    void grow();
    void showPage();
    void shrink();
    void showTitle(bool shown);
    void setText(u16 messNo);

    RoomLayoutPackage package{kTutorialFile};
    u16 page = kNoPage;
    Patience patience;
};
