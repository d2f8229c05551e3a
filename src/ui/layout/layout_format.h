// The records of a layout package (".idd"), shared by the game and the disc tool. The package holds two "TBL" tables,
// element sets and textures; a table is a count and that many offsets, and its entries are numbered from 1.
#pragma once

#include "base/flags.h"
#include "ui/color.h"

// The slot of the layout manager that a package is registered in. The numbers not named here are free for modules.
enum class eIdData : u8 {
    System = 1,
    BossBar = 3,
    PauseMenu = 4,
    TechniqueList = 5,
    ReelEditor = 6,
    StageMap = 7,
    Options = 8,
    BonusMovies = 9,
    SkillShop = 10,
    MiddleBossBars = 13,
    SlotMachine = 17,
    Poker = 18,
    Blackjack = 19,
    DogRace = 20,
    Arena = 21,
    ShopEntrance = 22,
    Tickets = 25,
    TitleOptions = 27,
    LastBossBar = 28,
    Tutorial = 29,
    Jukebox = 30,
    LanguageSelect = 32,
    None = 34,
};
inline constexpr u32 kIdDataCount = 33;

// An element set of a package, from 0: set k is table entry k + 1.
using eIdNo = u32;

// Flat screens are laid out on 512 x 448 pixels.
inline constexpr f32 kScreenCentreX = 256;
inline constexpr f32 kScreenCentreY = 224;

inline constexpr u8 kFlatLayer = 6;
inline constexpr s16 kFlatPriority = 5;

// Entries of "etc/core.bin", counted from 0.
inline constexpr u32 kCoreBinDefaultTexture = 1;
inline constexpr u32 kCoreBinBalloon = 3;

// The entries of the system package's texture table that code asks for by number.
namespace system_texture {
inline constexpr u32 kCountdownRing = 14;
inline constexpr u32 kButtons = 24;
inline constexpr u32 kDigits = 28;
inline constexpr u32 kLevelRing = 33;
inline constexpr u32 kChoiceCursor = 47;
inline constexpr u32 kRadarBlips = 54;
}  // namespace system_texture

enum class IdFlag : u32 {
    WindowOpened = 0x2,
    FixedPitch = 0x4,
    HidesChildren = 0x8,  // while it is Hidden
    PassesKind = 0x10,    // descendants take its kind
    Paused = 0x20,
    IgnoresParentRotation = 0x80,
    LeadingZeros = 0x100,
    EditorOnly = 0x200,  // built only under a module's own manager

    ColorStopped = 0x400,
    RotStopped = 0x800,
    ScaleStopped = 0x1000,
    PathStopped = 0x2000,
    CellStopped = 0x4000,

    // The loop and on bits count only in the record.
    ColorLoops = 0x10000,
    RotLoops = 0x20000,
    ScaleLoops = 0x40000,
    PathLoops = 0x80000,
    CellLoops = 0x100000,
    ColorOn = 0x200000,
    RotOn = 0x400000,
    ScaleOn = 0x800000,
    PathOn = 0x1000000,
    CellOn = 0x2000000,

    ScalesOffset = 0x4000000,  // the local position grows with its own and its ancestors' scale
    Hidden = 0x8000000,
    OwnColor = 0x10000000,  // no colour is inherited across a link that has it on either side
    DisplayOff = 0x20000000,
    InheritsScale = 0x40000000,
    HasId = 0x80000000,
};

// Any other kind draws as a sprite.
enum class IdKind : u8 { Sprite, Number, Text, Billboard, Window };

// The point of the element that its position names.
enum class IdAnchor : u8 { Centre, TopLeft, TopRight, BottomLeft, BottomRight };

enum class IdPathMode : u8 { Spline, Straight };
enum class IdCellMode : u8 { Forward, ForwardAndBack, Reverse, ReverseAndBack };

// A part of a texture, 0..1.
struct UvRect {
    f32 left = 0;
    f32 top = 0;
    f32 right = 1;
    f32 bottom = 1;
};

struct IdKey {
    static constexpr f32 kTangentUnit = 4096;

    f32 value = 0;
    s16 tanIn = 0;
    s16 tanOut = 0;
    s16 frame = 0;
    u16 reserved = 0;
};

struct IdPoint {
    f32 x = 0;
    f32 y = 0;
};

struct IdSetHeader {
    static constexpr u32 kMagic = 0x00504449;  // "IDP"

    u32 magic = kMagic;
    u32 count = 0;  // of the cIDParam records that follow
    u32 reserved[2] = {};
};

struct cIDParam {
    void initialize() { *this = {}; }

    u8 reserved0 = 0;
    u8 no = 0;  // only for parent links
    s8 parentNo = -1;
    s8 id = -1;
    Flags<IdFlag> flags;
    f32 x = kScreenCentreX;
    f32 y = kScreenCentreY;
    f32 reserved1 = 0;
    f32 sizeX = 0;
    f32 sizeY = 0;
    f32 reserved2[2] = {};
    f32 rot = 0;
    f32 scaleX = 1;
    f32 scaleY = 1;
    f32 reserved3[4] = {1};
    f32 uLeft = 0;  // for a number, the gap between its digits
    f32 vTop = 0;
    f32 uRight = 1;
    f32 vBottom = 1;
    COL color = kPlainColor;
    IdAnchor anchor = IdAnchor::Centre;
    eIdData texRow{};
    u8 texNo = 0;  // texture entry texNo + 1; for text, the colour code
    u8 reserved4 = 0;
    u8 layer = kFlatLayer;
    s8 group = 0;  // 4 is drawn first and -4 last; at equal priority, what is drawn first ends on top
    s16 otPri = kFlatPriority;
    s8 cellOff = 0;
    s8 pathOff = 0;
    s8 scaleOff = 0;
    s8 rotOff = 0;
    f32 squeezeX = 0;  // horizontal factor about the screen's centre
    s8 colorOff = 0;
    s8 digits = 0;  // for text without a message, how many characters of the default text it shows
    IdKind kind = IdKind::Sprite;
    IdPathMode pathMode = IdPathMode::Spline;
    IdCellMode cellMode = IdCellMode::Forward;
    u8 cellWait = 1;
    u8 cellCols = 1;
    u8 cellRows = 1;
    s16 posKeyCount = 1;
    s16 pathPointCount = 1;
    IdKey posKeys[16];  // a fraction of the path
    IdPoint pathPoints[16];
    s16 scaleKeyCount = 1;
    u16 reserved5 = 0;
    IdKey scaleKeys[8];
    s16 rotKeyCount = 1;
    u16 reserved6 = 0;
    IdKey rotKeys[8];  // radians / 360
    s16 colorKeyCount = 1;
    u16 reserved7 = 0;
    IdKey colorKeys[8];  // 0 is `color`, 1 is `color2`
    COL color2 = kPlainColor;
};
static_assert(sizeof(cIDParam) == 736);
