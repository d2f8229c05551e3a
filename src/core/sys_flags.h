// The bits of the flag words in `Sys`, through which the parts of the game tell each other what may run.
#pragma once

#include "base/flags.h"

// Sys.gameFlags
enum class GameFlag : u32 {
    RoomScoped = 0x2,  // for modules; gone after a room set-up, a save or a load
    GameOver = 0x8,
    FirstRoom = 0x10,  // since game initialisation: no loading screen
    GreyView = 0x20,   // the filters show the picture in grey
    SaveLoaded = 0x40,
    ResidentRegistered = 0x80,  // the resident files are in the data cache
    KeepLoadingScreen = 0x100,
    NewGame = 0x200,  // set by the module that starts one; gone after the room set-up
    ResidentLoaded = 0x400,
    ResetChordHeld = 0x1000,
    CoreDataLoaded = 0x2000,
    ResetBlocked = 0x4000,
    ResetRequested = 0x8000,
    HeroDataLoaded = 0x10000,
    Sepia = 0x20000,  // for modules: the picture is toned, and the cockpit resets the depth
    SoundStarted = 0x40000,
    Booted = 0x80000,            // game initialisation starts the game directly from now on
    MeshSetupFailed = 0x200000,  // these three say why the last model set-up failed
    OutOfMeshes = 0x400000,
    OutOfParts = 0x800000,
    BackFromExtraGame = 0x1000000,
    SkipSceneLayers = 0x2000000,  // ordering-table layers 1 to 3 are not chained
    Continuing = 0x4000000,
    ExtraGame = 0x8000000,  // a casino game or an arena battle is running
    HalfSizeScreen = 0x10000000,
    InterruptContext = 0x20000000,
    GameFlowAlive = 0x80000000,
};

// Sys.gameFlags2
enum class GameFlag2 : u32 {
    LanguageChosen = 0x80000,  // both on the language screen
    DisplayChosen = 0x100000,
    BonusMovies = 0x400000,
    AfterSoftReset = 0x800000,
    Album3 = 0x1000000,
    Album2 = 0x2000000,
    Album1 = 0x4000000,
    Album0 = 0x8000000,
};

// Sys.objFlags: each bit stops the update of what it names.
enum class StopFlag : u32 {
    Keys = 0x10,  // mutes the key record as `Pad` does
    SoundEffects = 0x40,
    Shadows = 0x1000,
    PlayTime = 0x2000,
    Lights = 0x4000,
    Deflicker = 0x8000,  // and the PAL resample
    Scenario = 0x10000,
    AllObjects = 0x20000,
    Cockpit = 0x40000,
    Messages = 0x80000,
    Triggers = 0x100000,
    ModelHiding = 0x200000,  // while a scene owns the camera
    Prompts = 0x400000,
    Camera = 0x800000,
    PadControl = 0x1000000,
    Pad = 0x2000000,
    EventObjects = 0x4000000,  // and vibration
    Scenery = 0x8000000,
    Effects = 0x10000000,
    RoomObjects = 0x20000000,
    Enemies = 0x40000000,
    Hero = 0x80000000,
};

// Sys.objFlagsExt
enum class StopFlagExt : u32 {
    SubScreens = 0x100000,
};

// Sys.objFlags2: each bit hides what it names.
enum class HideFlag : u32 {
    Fade = 0x20000,  // it neither draws nor advances
    EnemyGauges = 0x40000,
    Lights = 0x80000,  // they are not updated
    Prompts = 0x100000,
    Costume = 0x200000,
    Shadows = 0x400000,
    Models = 0x800000,
    Sprites = 0x1000000,
    Cockpit = 0x2000000,
    Filters = 0x4000000,
    Scenery = 0x8000000,
    Effects = 0x10000000,
    RoomObjects = 0x20000000,
    Enemies = 0x40000000,
    Hero = 0x80000000,
};

// Sys.eventFlags
enum class EventFlag : u32 {
    PlayObjectsRunning = 0x1,
    Skipping = 0x10,
    UntilJump = 0x20,  // for modules; the jump clears it
    SoftEvent = 0x40,  // effects and sounds requested now belong to the event
    AreaSoundsOff = 0x80,
    AreaSoundsHeld = 0x800,
    MovieStarted = 0x2000,
    Title = 0x4000,  // no game has begun: no pause, no demo limit
    ArrivedByDoor = 0x8000,
    EffectsFrozen = 0x10000,
    EffectTimeScaled = 0x20000,
    BattleEvent = 0x80000,  // a soft event of type 4
    PauseBlocked = 0x200000,
    GameLevelFrozen = 0x400000,
    EnemyAiOff = 0x1000000,
    RoomJump = 0x2000000,
    WorldFrozen = 0x4000000,
    SubScreenOpen = 0x8000000,
    SubScreenBlocked = 0x10000000,
    Scene = 0x20000000,    // an event scene plays, at `Sys.eventTicks`
    Running = 0x40000000,  // a soft event or an event scene
};

// Sys.saveFlags
enum class SaveFlag : u32 {
    MenuOpen = 0x40000000,
    CardTaskRunning = 0x80000000,
};

// The debug switches. All are cleared at the start of every frame; only --debug-bits makes one last.

// Word 0
enum class DebugFlag : u32 {
    NoDamage = 0x8,
    AlwaysClipScenery = 0x80,
    MiniGameDebug = 0x200,  // the casino tables' and machines' debug aids
    HideEffects = 0x400,
    NoTextureUploads = 0x800,
    NoFog = 0x1000,
    ShowAllScenery = 0x8000,
    ShowObjectGuides = 0x20000,  // inverse-kinematics rays and sound tubes
    EndlessPower = 0x80000,      // every reel command and a full heat gauge
    HideEventFigures = 0x400000,
    NoAreaSounds = 0x1000000,
    HideScenery = 0x4000000,
    NoVibration = 0x8000000,
    NoDebugLines = 0x40000000,
    Halt = 0x80000000,
};

// Word 1
enum class DevelopFlag : u32 {
    NoScenario = 0x1,
    HostModules = 0x400,
    NoBigHitEffect = 0x800,
    NoFilters = 0x4000000,
    NoRoomObjects = 0x8000000,
    NoEnemies = 0x10000000,
};

// Word 2
enum class TestFlag : u32 {
    OwnEverything = 0x2,
    ShowDemo = 0x800,
    SecondDebugFont = 0x4000,
    NoNewObjects = 0x10000,
    NoNewParts = 0x20000,
    NoNewMeshes = 0x40000,
    AllocationLock = 0x80000,
    NoNewEnemies = 0x100000,  // nor event objects
    NoSkillLevels = 0x800000,
    FullComboStock = 0x1000000,
    EndlessMoney = 0x2000000,
    ShowCollision = 0x8000000,
};

// Word 3
enum class StartFlag : u32 {
    SkipMap = 0x40,  // also forces stage clear on a stage change, and keeps the card from being used
    UnlitScenery = 0x800,
    NoPathData = 0x80000,
    NoDistanceCulling = 0x100000,
    UntilRoomRelease = 0x2000000,
    FullItemLevels = 0x8000000,
    NoCard = 0x80000000,
};

// Word 4
enum class BootFlag : u32 {
    KeepVideoMode = 0x2000,  // the language screen switches nothing
    TestStart = 0x4000,
    DebugStart = 0x8000,
    Cleared = 0x40000,
    AllStagesCleared = 0x80000,
    ResetChord = 0x100000,
};

struct DebugWords {
    static constexpr u32 kCount = 5;

    Flags<DebugFlag> debug;
    Flags<DevelopFlag> develop;
    Flags<TestFlag> test;
    Flags<StartFlag> start;
    Flags<BootFlag> boot;

    // The type of the bit picks the word: Sys.debug.has(TestFlag::ShowDemo).
    bool has(Flags<DebugFlag> bits) const { return debug.has(bits); }
    bool has(Flags<DevelopFlag> bits) const { return develop.has(bits); }
    bool has(Flags<TestFlag> bits) const { return test.has(bits); }
    bool has(Flags<StartFlag> bits) const { return start.has(bits); }
    bool has(Flags<BootFlag> bits) const { return boot.has(bits); }

    // ORs `mask` into the word with that number.
    void setWord(u32 number, u32 mask);
};
