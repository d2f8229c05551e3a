// `SubScr`, the manager of the full-screen pages that stop the game. It owns one of each page for the whole run, opens
// one on request, freezes the game while it shows, fades to black and back around every change, keeps the way back
// through the pages, and carries out the saves, loads and movies that the pages ask for.
#pragma once

#include "ui/subscreen/bonus.h"
#include "ui/subscreen/kyr_reel.h"
#include "ui/subscreen/map.h"
#include "ui/subscreen/menu.h"
#include "ui/subscreen/option.h"
#include "ui/subscreen/shop_entrance.h"
#include "ui/subscreen/shop_main.h"
#include "ui/subscreen/waza.h"

class cSubScr {
public:
    // The steps of one visit; sub_scr_states.cpp has one handler for each.
    enum class State : s16 {
        Idle,
        Freeze,
        Open,
        Settle,
        FadeIn,
        Run,
        SwitchFadeOut,
        Switch,
        CloseFadeOut,
        CloseScreen,
        SaveFadeOut,
        Unused,
        Save,
        ReopenMap,
        LoadFadeOut,
        Load,
        AfterLoad,
        MovieFadeOut,
        Movie,
        AfterMovie,
        LeavePose,
        Finish,
    };
    static constexpr s32 kStateCount = 22;

    // The bits of `openFlags`.
    static constexpr u8 kNoFirstFadeOut = 0x01;
    static constexpr u8 kNoFirstFadeIn = 0x02;
    static constexpr u8 kNoLastFadeIn = 0x10;
    static constexpr u8 kNoLastFadeOut = 0x20;
    static constexpr u8 kSwitched = 0x80;

    struct Entry {
        s32 id = -1;
        cSubScrBase* screen = nullptr;  // null: the slot is free
    };

    cSubScr();

    void systemInit();
    void roomInit();
    void roomRelease() { close(); }

    // Refused while a visit runs, in a game over, and in scenes and events that keep the pages shut.
    void SubScrOn(eSubScrId id, u8 param, u8 flags);
    void move();
    void trans();
    // At once, without fades.
    void close();

    cSubScrBase* getCurrent() const { return find(curId); }
    cSubScrBase* find(s32 id) const;

    // For the music, which follows the map's destination and softens in pages that were opened from the pause menu.
    bool isMapShown() const { return curId == RequestOf(eSubScrId::Map) || curId == sub_scr_request::kSave; }
    bool cameFromMenu() const { return idStack[0] == RequestOf(eSubScrId::Menu); }

    std::array<Entry, kSubScrCount> entry{};
    s32 curId = -1;
    s32 nextId = -1;
    State state = State::Idle;
    s16 subStep = 0;

    cSubScrMenu menu;
    cSubScrWaza waza;
    cSubScrKyrReel kyrReel;
    cSubScrMap map;
    cSubScrOption option;
    cSubScrOptionT optionT;
    cSubScrBonus bonus;
    cSubScrShopMain shopMain;
    cSubScrShopEntrance shopEntrance;

    u8 fadeStarted = 0;
    u8 openFlags = 0;
    s8 shopKind = 0;
    Flags<StopFlag> savedStop;
    Flags<HideFlag> savedDisp;
    std::array<s32, kSubScrCount> idStack{};
    std::array<u8, kSubScrCount> paramStack{};
    u8 depth = 0;
    std::array<u8, 3> savedBgColor{};

private:
    // Runs the handler of `state`, from the table in sub_scr_states.cpp.
    void runState();
    void setState(State next);
    void setParam(eSubScrId id, u8 value);
    // Start their fade once, and answer true when it is done.
    bool fadedOut();
    bool fadedIn();
    void clearStack();
    void forward(s32 target);
    void back();
    // Each answers true when its work is done.
    bool saveStep();
    bool loadStep();
    bool cardStep(bool save);
    bool movieStep();
    // The hero takes the pose of the pages that show him, or leaves it.
    static void posePlayer(bool on);
    static bool showsPlayer(s32 id);

    // The handlers of the states.
    void idle() {}
    void freeze();
    void openScreen();
    void settle();
    void fadeIn();
    void run();
    void switchFadeOut();
    void switchScreen();
    void closeFadeOut();
    void closeScreen();
    void saveFadeOut();
    void save();
    void reopenMap();
    void loadFadeOut();
    void load();
    void afterLoad();
    void movieFadeOut();
    void movie();
    void afterMovie();
    void leavePose();
    void finish();
};

extern cSubScr* SubScr;
