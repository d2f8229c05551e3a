// The element sets and element ids that the cockpit's widgets expect, shared by the game and the disc tool. Where ids
// form a row, only the first is named.
#pragma once

#include "ui/layout/layout_format.h"

// Sets of the system package.
namespace system_set {
inline constexpr eIdNo kPlayerBar = 0;
inline constexpr eIdNo kPlayerLevel = 1;
inline constexpr eIdNo kLoading = 2;
inline constexpr eIdNo kGameOver = 3;
inline constexpr eIdNo kActionButton = 4;
inline constexpr eIdNo kRouletteRow = 5;
inline constexpr eIdNo kGiantGauge = 6;
inline constexpr eIdNo kGeneralGauge = 7;
inline constexpr eIdNo kRosterGauge = 8;
inline constexpr eIdNo kAlert = 10;
inline constexpr eIdNo kPlayerItems = 12;
inline constexpr eIdNo kRadarUnderLayer = 13;
inline constexpr eIdNo kRadarBossArrow = 14;
inline constexpr eIdNo kRadarFace = 15;
inline constexpr eIdNo kMessageLine = 17;
inline constexpr eIdNo kPickUp = 18;
inline constexpr eIdNo kMoney = 19;
inline constexpr eIdNo kLowHealth = 20;
inline constexpr eIdNo kRadarSignalArrow = 21;
inline constexpr eIdNo kMoneyGain = 24;
inline constexpr eIdNo kCountdownPanel = 25;
inline constexpr eIdNo kCountdownFrame = 26;
inline constexpr eIdNo kEliteGauge = 27;
inline constexpr eIdNo kHeavyGauge = 28;
inline constexpr eIdNo kReelNotice = 29;
inline constexpr eIdNo kSkillNotice = 30;
inline constexpr eIdNo kKeys = 31;
inline constexpr eIdNo kExtraGameOver = 32;
}  // namespace system_set

// The layout files that rooms ask for. Each has its main layout in set 0.
struct LayoutFile {
    const char* name;
    eIdData slot;
};
inline constexpr LayoutFile kBossBarFile{"idbossstage", eIdData::BossBar};
inline constexpr LayoutFile kMiddleBossFile{"idmiddlebossstage1", eIdData::MiddleBossBars};
inline constexpr LayoutFile kLastBossFile{"idlastbossstage", eIdData::LastBossBar};
inline constexpr LayoutFile kTicketFile{"iditem", eIdData::Tickets};
inline constexpr LayoutFile kTutorialFile{"idTutorial", eIdData::Tutorial};
inline constexpr eIdNo kMiddleBossSlotSet = 1;
inline constexpr eIdNo kTutorialTextSet = 1;

// The id `steps` places after the first of a row.
template <base::ScopedEnum Id>
constexpr Id Nth(Id first, s32 steps) {
    return static_cast<Id>(base::toNumber(first) + steps);
}

enum class PlayerBarId : s8 {
    Root = 0,
    HealthFill = 1,
    OldHealth = 2,
    TensionFill = 3,
    HealthFrame = 4,
    DamageFlash = 5,
    ChangeGlow = 6,
    OldHealthGlow = 7,
    DamageTip = 8,
    TensionColor = 9,
    TensionFull = 10,
    TensionFlash = 11,
    Emblems = 12,
    TensionFrame = 16,
    HealFlash = 17,
    Count = 18,
};
inline constexpr s32 kEmblemCount = 4;
// The level ring is drawn by code, so the layouts must fit around it.
inline constexpr IdPoint kLevelRingCentre{46, 394};
inline constexpr IdPoint kEuropeanLevelRingCentre{51, 389};

// The icons hang from `Root`, which the pause menu moves.
enum class PlayerItemId : s8 { KyrIcons = 0, Root = 6, ReelIcons = 7, KyrBreaks = 13, Count = 19 };
inline constexpr s32 kItemIconCount = 6;

enum class PlayerLevelId : s8 {
    Root = 0,
    TopMark = 1,
    TopGlow = 2,
    Warnings = 3,
    Digit = 6,
    ChangeGlow = 7,
    DownCaption = 8,
    UpCaption = 9,
    Halo = 10,
    Plate = 11,
    Count = 12,
};

// An enemy's overhead gauge. The plain ones have no trail.
enum class EnemyGaugeId : s8 { Frame, Life, Shown, Trail };

enum class BossBarId : s8 { Fill, Trail, Picture, DropIn, SlideIn };
enum class LastBossBarId : s8 { UpperFill, UpperTrail, LowerFill, LowerTrail };
enum class MiddleBossPanelId : s8 { Root, Picture, Frame };
enum class MiddleBossSlotId : s8 { Root, Fill, Trail };

enum class MoneyId : s8 { Counter, GainFlash, Caption, CaptionShadow };
enum class MoneyGainId : s8 { Line };
enum class KeysId : s8 { KeyCards, Keys };
enum class TicketId : s8 { Count, SecondCount };

enum class RouletteRowId : s8 { Plate, Icon, Band, Burst, Number, Count };
enum class CountdownId : s8 { Centre, Hand, Caption };

enum class ActionButtonId : s8 {
    Root = 0,
    Buttons = 1,  // triangle, circle, square, cross
    ButtonPlate = 5,
    ButtonGlow = 6,
    Label = 7,
    LabelShadow = 8,
    Stick = 9,
    Wiggle = 10,
    PushDown = 11,
    PushLeft = 12,
};

enum class SkipIconId : s8 { Root };
enum class AlertId : s8 { Icons };
enum class MessageLineId : s8 { Text, Shadow, Backdrop };
enum class NoticeId : s8 { Root, Band, Text, Title, Count };
enum class TutorialId : s8 { Root, Title, TitleShadow, Text, TextShadow, FirstPicture, SecondPicture };

enum class RadarFaceId : s8 { Frame, Sweep };
enum class RadarArrowId : s8 { Pivot };

enum class GameOverId : s8 {
    Banner = 0,
    TitleGlow = 1,
    ContinueMark = 2,
    QuitMark = 3,
    Wipe = 4,
    ContinueChosen = 5,
    QuitChosen = 6,
    Choices = 7,
    Hint = 8,
    Glow = 9,
    Count = 11,
};
enum class ExtraGameOverId : s8 { Title, Glow, Cover, Blackout, Flash, Count };

enum class LoadingId : s8 { Strips = 0, Sweep = 2, Caption = 3, Count = 4 };
