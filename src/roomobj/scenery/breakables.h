// The breakables and liftable breakables of the numbered scenery: jars, barrels, crates and the explosive barrel. Each
// waits, shrugs off a hit for 15 frames, and breaks when a hit takes its vital, when it lands after a throw or when
// code breaks it: it changes to its broken look, bursts into flying pieces, gives up its collision and its item, fades
// and goes. One machine serves them all over `kBreakableRows`; `cOm04` and `cOm10` add their gives.
#pragma once

#include <array>

#include "roomobj/move_work.h"
#include "roomobj/om_throw.h"
#include "roomobj/scenery/hurt_shapes.h"
#include "sound/sound_ids.h"

enum class BreakLook : u8 {
    Layers,  // layer 0 intact, layer 64 broken
    Meshes,  // mesh 1 intact, mesh 0 broken
};

struct BreakableRow {
    eObjId id = 0;
    const char* name = "";
    HurtShape shape{};
    s8 pieces = 1;  // parts 1 to pieces - 1 fly
    BreakLook look = BreakLook::Layers;
    eEffId breakEffect = 0;  // core effects
    eSeBlk breakSeBlock = eSeBlk::Room;
    s16 breakSe = 0;
    f32 upSpread = 0.2f;
    f32 sideSpread = 0.2f;
};

namespace breakable {

inline constexpr HurtShape kJar = cylinder(1.288f, 0.51f);
inline constexpr HurtShape kCrate = box({1.0568f, 1.2587f, 1.0568f});

constexpr BreakableRow row(eObjId id, const char* name, HurtShape shape, s8 pieces, BreakLook look, eEffId effect,
                           s16 se, f32 upSpread) {
    return {.id = id,
            .name = name,
            .shape = shape,
            .pieces = pieces,
            .look = look,
            .breakEffect = effect,
            .breakSe = se,
            .upSpread = upSpread};
}

}  // namespace breakable

// clang-format off
inline constexpr BreakableRow kBreakableRows[] = {
    breakable::row(0x301, "cOm01", breakable::kJar, 6, BreakLook::Layers, 204, 15, 0.2f),
    breakable::row(0x30b, "cOm0b", breakable::kJar, 6, BreakLook::Layers, 203, 15, 0.2f),
    breakable::row(0x30c, "cOm0c", breakable::kJar, 6, BreakLook::Layers, 204, 15, 0.2f),
    breakable::row(0x332, "cOm32", breakable::kJar, 6, BreakLook::Layers, 204, 16, 0.2f),
    breakable::row(0x309, "cOm09", breakable::kJar, 9, BreakLook::Meshes, 7, 0, 0.4f),
    breakable::row(0x30a, "cOm0a", breakable::kCrate, 9, BreakLook::Meshes, 7, 0, 0.4f),
    breakable::row(0x325, "cOm25", breakable::kCrate, 9, BreakLook::Meshes, 7, 0, 0.4f),
    breakable::row(0x33f, "cOm3f", box({1.0568f, 2.1174f, 1.0568f}), 13, BreakLook::Meshes, 7, 0, 0.4f),
    {.id = 0x310, .name = "cOm10", .shape = cylinder(1.34f, 0.436f), .pieces = 7, .look = BreakLook::Layers,
     .breakEffect = 18, .breakSeBlock = eSeBlk::Core, .breakSe = 2, .upSpread = 0.6f, .sideSpread = 0.3f},
    breakable::row(0x304, "cOm04", box({0.6f, 1.5f, 0.6f}), 6, BreakLook::Meshes, 7, 0, 0.4f),
    breakable::row(0x308, "cOm08", breakable::kJar, 8, BreakLook::Meshes, 7, 0, 0.4f),
};
// clang-format on

constexpr const BreakableRow& breakableRow(eObjId id) {
    for (const BreakableRow& row : kBreakableRows) {
        if (row.id == id) {
            return row;
        }
    }
    return kBreakableRows[0];
}

inline constexpr s16 kSceneryHitFrames = 15;

// The hit reaction of the numbered scenery's own machines: 15 frames, and then back to waiting (mode 0), on step 1.
void ShakeOffHit(cOmBase& self, s16& timer);

// What every breakable keeps, and the steps of its machine. The object is the one that owns it.
class BreakableState {
public:
    enum class Mode : u8 { Wait, Hit, Break, Gone };

    static constexpr f32 kHitVecShare = 0.01f;
    static constexpr f32 kBurstLift = 0.1f;
    static constexpr f32 kSpinSpread = 0.1f;

    BreakableState(const BreakableRow& row, std::span<MoveWork> pieces) : row_(row), pieces_(pieces) {}

    // The take, vital 1, the intact look and the held pieces. False when the base set-up failed.
    bool setUp(cOmBase& self);
    void release();

    void wait(cOmBase& self);
    void hitReaction(cOmBase& self);
    // The first frame of breaking: effect, sound, burst, collision and item.
    void startBreak(cOmBase& self);
    // Then 30 frames of flight, a 15-frame fade and the end; true when the object should go.
    bool breakTail(cOmBase& self);
    void movePieces(cOmBase& self);

    void showBroken(cOmBase& self, bool broken);
    void burst(cOmBase& self);

    cDamageTake* dmgTake = nullptr;
    s16 timer = 0;

private:
    const BreakableRow& row_;
    std::span<MoveWork> pieces_;
};

// A breakable on `Base`, which is `cOmBase` or `cOmThrow`.
template <class Base>
class cOmBreakable : public Base {
public:
    using Mode = BreakableState::Mode;
    static constexpr bool kLiftable = std::is_base_of_v<cOmThrow, Base>;

    cOmBreakable(const BreakableRow& row, std::span<MoveWork> pieces) : breakable(row, pieces) {
        this->className = row.name;
    }
    ~cOmBreakable() override { breakable.release(); }

    bool Initialize() override { return breakable.setUp(*this); }

    void move() override {
        if (!this->moveCheck()) {
            return;
        }
        if constexpr (kLiftable) {
            if (this->omStatus.has(OmStatus::NoTarget)) {
                Base::move();
                return;
            }
        }
        runMode();
        fadeNearCamera();
        this->moveCommon();
    }

    // Nothing once it is dead. A thrown one bursts along its last frame's flight.
    void setBreak() override {
        if (this->omStatus.has(OmStatus::OM_ST_DEAD)) {
            return;
        }
        if constexpr (kLiftable) {
            this->hitVec.setXYZ(*this->pos - this->prevPos);
            this->omStatus.clear(OmStatus::NoTarget);
        }
        this->omStatus.set(OmStatus::OM_ST_BREAKING);
        this->setAction(Mode::Break, 0);
    }

    BreakableState breakable;

protected:
    virtual void runMode() {
        switch (this->mode.template as<Mode>()) {
            case Mode::Wait: breakable.wait(*this); break;
            case Mode::Hit: breakable.hitReaction(*this); break;
            case Mode::Break:
                if (this->action == 0) {
                    breakable.startBreak(*this);
                    onBurst();
                } else if (breakable.breakTail(*this)) {
                    this->setAction(Mode::Gone, 0);
                }
                breakable.movePieces(*this);
                break;
            case Mode::Gone: this->dieCommon(); break;
        }
    }

    virtual void fadeNearCamera() { this->calcCamFade(); }
    // After the first frame of breaking.
    virtual void onBurst() {}
};

// A breakable that the hero can lift and throw. Lifting switches its collision off and hands it to the throw.
template <eObjId kId>
class cOmLiftBreakable : public cOmBreakable<cOmThrow> {
public:
    static constexpr const BreakableRow& kRow = breakableRow(kId);
    static_assert(kRow.id == kId);

    cOmLiftBreakable() : cOmBreakable<cOmThrow>(kRow, records_) {}

    void onLift() override;

private:
    std::array<MoveWork, kRow.pieces> records_{};
};

template <eObjId kId>
void cOmLiftBreakable<kId>::onLift() {
    LiftBreakable(*this, breakable);
}

// The lift hook of every liftable breakable.
void LiftBreakable(cOmThrow& self, BreakableState& state);

using cOm01 = cOmLiftBreakable<0x301>;
using cOm0b = cOmLiftBreakable<0x30b>;
using cOm0c = cOmLiftBreakable<0x30c>;
using cOm32 = cOmLiftBreakable<0x332>;
using cOm09 = cOmLiftBreakable<0x309>;
using cOm0a = cOmLiftBreakable<0x30a>;
using cOm25 = cOmLiftBreakable<0x325>;
using cOm3f = cOmLiftBreakable<0x33f>;

// A standing breakable that has no break hook.
class cOm08 : public cOmBreakable<cOmBase> {
public:
    static constexpr const BreakableRow& kRow = breakableRow(0x308);

    cOm08() : cOmBreakable<cOmBase>(kRow, records_) {}
    void setBreak() override {}

private:
    std::array<MoveWork, kRow.pieces> records_{};
};

// A standing breakable whose burst touches what stands beside it for one frame.
class cOm04 : public cOmBreakable<cOmBase> {
public:
    static constexpr const BreakableRow& kRow = breakableRow(0x304);
    static constexpr GiveRow kGive{.shape = sphere(1.0f), .side = DMG_KIND::Player, .attackKind = 46, .amount = 0};

    cOm04() : cOmBreakable<cOmBase>(kRow, records_) {}
    ~cOm04() override;
    bool Initialize() override;

    cDamageGive* dmgGive = nullptr;

protected:
    void onBurst() override;

private:
    std::array<MoveWork, kRow.pieces> records_{};
};

// The explosive barrel. Hits only make it wobble; it explodes when it lands after a throw or when code breaks it,
// and its blast hurts everyone near for two frames.
class cOm10 : public cOmBreakable<cOmThrow> {
public:
    enum class BlastAction : u8 { Start, Pass, Wait, Fade, End };

    static constexpr const BreakableRow& kRow = breakableRow(0x310);
    static constexpr s16 kVital = 50;
    static constexpr f32 kBlastRadius = 2.5f;
    static constexpr s16 kBlastKind = 82;
    static constexpr f32 kBlastAmount = 80;
    static constexpr s16 kBlastFrames = 2;
    static constexpr s16 kBlastWaitFrames = 45;
    static constexpr f32 kWobbleSpin = 0.0261799f;  // 1.5 degrees a frame
    static constexpr f32 kWobbleDecay = 0.9f;
    static constexpr s16 kWobbleFrames = 2;
    static constexpr s16 kWobbleSwings = 2;  // turns after the first swing
    static constexpr s16 kWobbleSe = 7;

    cOm10() : cOmBreakable<cOmThrow>(kRow, records_) {}
    ~cOm10() override;
    bool Initialize() override;
    void onLift() override { LiftBreakable(*this, breakable); }

    cDamageGive* blastGive = nullptr;
    cVec pushVec = V0001;
    f32 spin = 0;
    s16 wobbleTimer = 0;
    s16 wobbleCount = 0;

protected:
    void runMode() override;
    void fadeNearCamera() override;

private:
    void wobble();
    void blast();

    std::array<MoveWork, kRow.pieces> records_{};
};

// A large breakable without a piece burst. The factory builds a plain object for its id, so only code makes one.
class cOm15 : public cOmBreakable<cOmBase> {
public:
    static constexpr BreakableRow kRow{.id = 0x315,
                                       .name = "cOm15",
                                       .shape = cylinder(2.36f, 1.37f, {0, 1.18f, 0, 0}),
                                       .pieces = 1,
                                       .look = BreakLook::Layers,
                                       .breakEffect = 7,
                                       .breakSe = 0};

    cOm15() : cOmBreakable<cOmBase>(kRow, {}) {}
};

// A placeholder that stands until something sets mode 1, which sends it away. Like `cOm15`, only code makes one.
class cOm21 : public cOmBase {
public:
    enum class Mode : u8 { Stand, Gone };

    cOm21() { className = "cOm21"; }
    void move() override;
};
