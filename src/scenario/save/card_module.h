// What the memory-card module gives the game: one `extern "C" const CardModule`, named as below. The `Main`s run in a
// global task and return when their screens are done.
#pragma once

inline constexpr char kCardModulePath[] = "dll/Release/McPort.rel";

class CardPort {
public:
    virtual void Initialize() = 0;  // right after linking
    virtual void End() = 0;         // before unlinking, perhaps outside any task
};

class CardMenu {
public:
    // Stops what the save menu's own freeze leaves running.
    virtual void StopSet() = 0;
    // Those of saving and loading clear SaveFlag::CardTaskRunning. Loading a game also sets GameFlag::SaveLoaded.
    virtual void Main() = 0;
};

struct CardModule {
    static constexpr const char* kExportName = "McModule";

    CardPort* McPort;
    CardMenu* McBoot;
    CardMenu* McSave;
    CardMenu* McLoad;
};
