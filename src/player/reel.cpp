// The hero's side of the command reel: which commands the roulette lists, in which order and which of them greyed
// out; how a chosen command becomes a reel move and where it puts him; and the small services that the reel moves
// share (the aura switch, the reel shot, the summoned prop).
#include "player/reel.h"

#include "collision/level/level_query.h"
#include "core/disc/data_manager.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/creature/em3f.h"
#include "minigame/casino_work.h"
#include "object/math/matrix.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "player/spawn_place.h"
#include "roomobj/scenery/shot.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "sound/snd.h"

namespace {

using enum ReelRule;

// clang-format off
constexpr ReelCommand kCommands[kReelCommandCount] = {
    {.group = 1, .caption = 0,  .move = 39, .rules = ClearsTarget | StopsLoop | NeedsHeatRoom},
    {.group = 1, .caption = 2,  .move = 24, .offset = cVec{0, 0, 2.5f},      .rules = Gated | NeedsTarget},
    {.group = 1, .caption = 3,  .move = 29, .offset = cVec{0, 0, 3.3f},      .rules = Gated | NeedsTarget | NotOnLarge | EnemiesOnly},
    {.group = 1, .caption = 4,  .move = 25,                                  .rules = Gated | NeedsTarget},
    {.group = 1, .caption = 5,  .move = 28, .offset = cVec{0, 0, 4.5f},      .rules = Gated | NeedsTarget | EnemiesOnly},
    {.group = 2, .caption = 6,  .move = 26, .offset = cVec{0, 0, 2.5f},      .rules = Gated | NeedsTarget, .items = 2},
    {.group = 3, .caption = 7,  .move = 30,                                  .rules = {}, .items = 3},
    {.group = 1, .caption = 8,  .move = 32, .offset = cVec{-0.14f, 0, 1.34f}, .rules = Gated | NeedsTarget | NotOnLarge | EnemiesOnly},
    {.group = 2, .caption = 9,  .move = 40, .rules = ClearsTarget | StopsLoop | NeedsHurt, .items = 2},
    {.group = 3, .caption = 10, .move = 40, .sub = 1, .rules = ClearsTarget | StopsLoop | NeedsHurt, .items = 3},
    {.group = 2, .caption = 11, .move = 33, .offset = cVec{0, 0, 1.34f},     .rules = Gated | NeedsTarget | StopsLoop, .items = 2},
    {.group = 1, .caption = 12, .move = 41,                                  .rules = StopsLoop},
    {.group = 2, .caption = 13, .move = 36, .offset = cVec{0, 0, 1.34f},     .rules = Gated | NeedsTarget | StopsLoop, .items = 2},
    {.group = 1, .caption = 14, .move = 34,                                  .rules = StopsLoop},
    {.group = 1, .caption = 15, .move = 35,                                  .rules = StopsLoop},
    {.group = 1, .caption = 17, .move = 42, .offset = cVec{0, 0, 2.0f},      .rules = Gated | NeedsTarget | StopsLoop},
    {.group = 1, .caption = 16, .move = 37, .offset = cVec{0, 0, 2.0f},      .rules = Gated | NeedsTarget | StopsLoop},
    {.group = 2, .caption = 18, .move = 27, .offset = cVec{0, 0, 1.5f},      .rules = Gated | NeedsTarget, .items = 2},
    {.group = 1, .caption = 20, .move = 36, .sub = 1, .offset = cVec{0, 0, 1.34f}, .rules = Gated | NeedsTarget | StopsLoop},
    {.group = 1, .caption = 21, .move = 36, .sub = 2, .offset = cVec{0, 0, 1.34f}, .rules = Gated | NeedsTarget | StopsLoop},
    {.group = 1, .caption = 22, .move = 36, .sub = 3, .offset = cVec{0, 0, 1.34f}, .rules = Gated | NeedsTarget | StopsLoop},
    {.group = 1, .caption = 23, .move = 36, .sub = 4, .offset = cVec{0, 0, 1.34f}, .rules = Gated | NeedsTarget | StopsLoop},
    {.group = 1, .caption = 24, .move = 36, .sub = 5, .offset = cVec{0, 0, 1.34f}, .rules = Gated | NeedsTarget | StopsLoop},
    {.group = 2, .caption = 25, .move = 31,                                  .rules = StopsLoop, .items = 2},
    {.group = 3, .caption = 26, .move = 30,                                  .rules = {}, .items = 3},
    {.group = 1, .caption = 30, .move = 38, .rules = StopsLoop | NeedsClearLine | EnemiesOnly | NotOnGiant | WaitsForMainEnemy},
    {.group = 1, .caption = 27, .move = 24, .sub = 1, .offset = cVec{0, 0, 2.5f}, .rules = NeedsTarget},
    {.group = 1, .caption = 19, .move = 29, .sub = 1, .offset = cVec{0, 0, 3.3f}, .rules = NeedsTarget | NotOnLarge | EnemiesOnly},
    {.group = 2, .caption = 28, .move = 25, .sub = 1,                        .rules = NeedsTarget, .items = 2},
    {.group = 1, .caption = 29, .move = 35, .sub = 1,                        .rules = StopsLoop},
    {.group = 2, .caption = 1,  .move = 39, .sub = 1, .rules = ClearsTarget | StopsLoop | NeedsHeatRoom, .items = 2},
};
// clang-format on

// The three groups' source rows, in stored order.
constexpr eCommandNo kGroup1[] = {1, 26, 2, 27, 3, 7, 18, 19, 20, 21, 22, 14, 29, 13, 16, 11, 0, 25, 4};
// The numbers in these lists are indices into `kCommands`, not captions or moves: 12 is the row
// with caption 13 and move 36.
constexpr eCommandNo kGroup2[] = {12, 5, 23, 28, 10, 8, 17, 30};
constexpr eCommandNo kGroup3[] = {6, 9};

// Its own row is in group 1, but `buildCommandList` can also add it to group 3.
constexpr eCommandNo kJapaneseOnly = 11;
constexpr eCommandNo kAddedToGroup1 = 15;
constexpr eCommandNo kAddedForOddCostumes = 24;
constexpr eCommandNo kSkippedForOddCostumes = 6;

constexpr eScePriority kReelPriority = 13;
constexpr s32 kShufflePasses = 10;

// How near a target has to be: to be offered, and to be carried out, by its size.
struct TargetRange {
    // Squared ground distances, which spare a square root: 25 and 49 stand for 5 and 7 units. The
    // second limit is the wider one, so a target that moves off a little after the list was built
    // doesn't hold up the command.
    f32 listedSq;
    f32 gatedSq;
};
constexpr TargetRange kOrdinaryRange{25, 49};
constexpr TargetRange kLargeRange{49, 81};
constexpr TargetRange kGiantRange{100, 144};

constexpr s32 kGiantKind = 0x26a;

bool isLargeKind(s32 kind) {
    return kind == 0x260 || kind == 0x264 || kind == 0x265;
}

bool isEnemyId(eObjId id) {
    return id >= 0x200 && id <= 0x2ff;
}

const TargetRange& rangeOf(const cGameObj* target) {
    if (!target) {
        return kOrdinaryRange;
    }
    return target->kind == kGiantKind ? kGiantRange : isLargeKind(target->kind) ? kLargeRange : kOrdinaryRange;
}

// This flag also turns off the shuffle in `buildCommandList`, so the list keeps its stored order.
// `OwnEverything` opens the same commands but leaves them shuffled.
bool listsEverything() {
    return Sys.debug.has(DebugFlag::EndlessPower);
}

// The Japanese command depends on the language alone: there it is offered whether or not the save
// owns it, and elsewhere no debug flag brings it in.
bool offered(eCommandNo command) {
    if (!reelJapanese() && command == kJapaneseOnly) {
        return false;
    }
    return command == kJapaneseOnly || CoreSave.ckReelSlot(command) || listsEverything() ||
           Sys.debug.has(TestFlag::OwnEverything);
}

// Outside stage 0 the difficulty and level tests are enough. In stage 0 the progress flag and the
// casino's flag must both be set as well.
bool offersCommand15() {
    if (CoreSave.getGameDifficulty() == eDifficulty::Hard || CoreSave.getGameLevel() < 2) {
        return false;
    }
    return StageOf(Sys.currentRoom) != 0 ||
           (CoreSave.ckGameFlag(ProgressFlag::ArenaBattle) && g_CasinoWork.flags.has(CasinoFlag::OfferCommand15));
}

// The commands of one group, with their room to grow.
struct Group {
    std::array<eCommandNo, kReelCommandCount> commands{};
    u32 size = 0;

    // Has no bounds check. The array has a slot for every row of `kCommands`, and the fullest
    // group, the first, takes at most its 19 listed rows and one added; a longer source list must
    // still fit.
    void add(eCommandNo command) { commands[size++] = command; }
    void addOffered(std::span<const eCommandNo> rows, eCommandNo skipped = kNoCommand) {
        for (const eCommandNo command : rows) {
            if (command != skipped && offered(command)) {
                add(command);
            }
        }
    }
    // Swaps every slot with a random one of the same group, so commands never change group. The
    // cast to unsigned keeps the index from going negative, and an empty group never reaches the
    // division by `size`.
    void shuffle() {
        for (s32 pass = 0; pass < kShufflePasses; ++pass) {
            for (u32 i = 0; i < size; ++i) {
                std::swap(commands[i], commands[static_cast<u32>(irand()) % size]);
            }
        }
    }
};

// Height is left out, so a target on a ledge overhead counts as near.
f32 groundDistSq(const cVec& a, const cVec& b) {
    const f32 dx = a.x - b.x;
    const f32 dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// The line runs one unit above both points, to keep clear of the ground they stand on. It is
// tested in both directions, so a surface that is met from one side only blocks it too.
bool lineIsClear(const cVec& from, const cVec& to) {
    const cVec up{0, 1.0f, 0};
    return !ChkLine(from + up, to + up) && !ChkLine(to + up, from + up);
}

// Greyed out: what the hero's state, his stock or his target does not allow.
bool isDisabled(const ReelCommand& row, pl00& hero) {
    cGameObj* target = hero.lockTarget;
    const cVec* lockOn = target ? target->getLockOnPos() : nullptr;
    // With no lock-on point the distance is larger than any range, so each row that needs a target
    // is greyed out.
    const f32 distSq = lockOn ? groundDistSq(*hero.pos, *lockOn) : 1e30f;
    // A target without hit points left counts as no target for the two rules below.
    const bool targetUsable = target && target->vital > 0;
    if (row.rules.has(NeedsTarget) && (!targetUsable || distSq > rangeOf(target).listedSq)) {
        return true;
    }
    if (row.rules.has(NeedsClearLine) && (!targetUsable || !lockOn || !lineIsClear(*hero.pos, *lockOn))) {
        return true;
    }
    // Only compares the stock with the price; nothing is taken here. With one item left, a row
    // with `.items = 2` is greyed out.
    if (CoreSave.getKyrItemNum() < row.items) {
        return true;
    }
    if (row.rules.has(NeedsHurt) && hero.vital >= hero.vitalMax) {
        return true;
    }
    if (row.rules.has(NeedsHeatRoom) && g_HeatSys.heatGageMax <= g_HeatSys.heatGage) {
        return true;
    }
    // Rows that need a target have been refused by now, so what gets here without one can be used
    // anywhere.
    if (!target) {
        return false;
    }
    // The kind alone doesn't decide: the id must lie in the enemy range too, so another object
    // with the same kind number isn't treated as a giant. A giant is also barred from the rows
    // marked `NotOnLarge`.
    if (target->kind == kGiantKind && isEnemyId(target->objId)) {
        return row.rules.has(NotOnLarge) || row.rules.has(NotOnGiant);
    }
    if (isLargeKind(target->kind) && isEnemyId(target->objId)) {
        return row.rules.has(NotOnLarge);
    }
    return !isEnemyId(target->objId) && (row.rules.has(EnemiesOnly));
}

}  // namespace

bool reelOddCostume() {
    return (CoreSave.getCostumeNo() & 1) != 0;
}

bool reelJapanese() {
    return Sys.language == Language::Japanese;
}

const ReelCommand& reelCommand(eCommandNo command) {
    // A number out of range gives the first or last row instead of reading outside the table. The
    // result is then a real command, so a caller must rule out `kNoCommand` itself, as
    // `moveActBtnUnit` does.
    return kCommands[static_cast<u32>(std::clamp(command, 0, kReelCommandCount - 1))];
}

// The groups always follow each other in the same order; chance only orders the commands within
// each. Returns how many entries were filled, which can be zero.
u32 buildCommandList(pl00& hero, std::span<COMMAND_LIST, kMaxReelList> list) {
    Group groups[3];
    groups[0].addOffered(kGroup1);
    if (offersCommand15()) {
        groups[0].add(kAddedToGroup1);
    }
    groups[1].addOffered(kGroup2);
    groups[2].addOffered(kGroup3, reelOddCostume() ? kSkippedForOddCostumes : kNoCommand);
    if (reelJapanese() && CoreSave.getGameLevel() > 2) {
        groups[2].add(kJapaneseOnly);
    }
    // Odd costumes trade command 6 for 24. Both start move 30 at a price of three items and differ
    // in their caption; 24 is added without asking whether the save owns it.
    if (reelOddCostume()) {
        groups[2].add(kAddedForOddCostumes);
    }
    u32 count = 0;
    for (Group& group : groups) {
        if (!listsEverything()) {
            group.shuffle();
        }
        // When the list is full the rest is dropped, so the last group loses its commands first.
        for (u32 i = 0; i < group.size && count < list.size(); ++i) {
            const ReelCommand& row = reelCommand(group.commands[i]);
            COMMAND_LIST& entry = list[count++];
            entry.caption = PackageEntry(Sys.langBin, row.caption);
            entry.command = static_cast<u16>(group.commands[i]);
            // Settled once, while the list is built. `moveActBtnUnit` later checks only the
            // distance and the main enemy again, not the stock, the hit points or the heat.
            entry.disabled = static_cast<u8>(isDisabled(row, hero));
        }
    }
    return count;
}

cActionButtonUnit* pl00::setCommandReel() {
    std::array<COMMAND_LIST, kMaxReelList> list{};
    const u32 count = buildCommandList(*this, list);
    if (count == 0) {
        return nullptr;  // an empty roulette would have nothing to stop on
    }
    return g_ActBtn.setCommandList(kReelPriority, worldMatrix, list.data(), count);
}

// The pointer is null once `moveActBtnUnit` has read the result, so a late call does nothing.
void pl00::okActBtnUnit() {
    if (actBtnUnit) {
        actBtnUnit->setOk();
    }
}

// The roulette's choice is read once and kept here, since the prompt system hands the unit to other prompts soon
// after; a command that waits for its target waits in `reelChoice`.
void pl00::moveActBtnUnit() {
    if (actBtnUnit && actBtnUnit->resultReady) {
        reelChoice = actBtnUnit->result;
        actBtnUnit = nullptr;
    }
    if (reelChoice >= kNoCommand || reelChoice < 0) {
        return;
    }
    const ReelCommand& row = reelCommand(reelChoice);
    cGameObj* target = lockTarget;
    // Returning here leaves `reelChoice` set, so the next call tries again. An ordinary enemy 6
    // units away (36) is too far to be listed but near enough to start; at 8 units (64 against 49)
    // the command waits. Rows that have `NeedsTarget` without `Gated` start at any distance.
    if (row.rules.has(Gated) && (!target || groundDistSq(*pos, *target->pos) > rangeOf(target).gatedSq)) {
        return;
    }
    if (row.rules.has(WaitsForMainEnemy) && (!target || std::string_view(target->className) != "cEm00")) {
        return;
    }
    // Cleared before the move starts, so one choice starts one move.
    reelChoice = kNoCommand;
    // `row.move` is a `PlAction` number from 24 to 42, the reel moves, and `row.sub` picks the
    // variant that the move starts with.
    enterMode(PlMode::Normal, row.move, row.sub);
    if (row.rules.has(ClearsTarget)) {
        lockTarget = nullptr;
    }
    if (row.rules.has(StopsLoop)) {
        // The handle is zeroed as it is read, so the same sound isn't stopped again later.
        Snd.SeStop(std::exchange(loopSe0, 0));
        Snd.setFlag(SndFlag::SlowMotionDuck, false);
    }
    mutekiTimer = 30;
    dropAll();
    // Read again because a `ClearsTarget` row has just emptied it. Such a move ends here and
    // leaves the hero where he stands.
    target = lockTarget;
    if (!target) {
        return;
    }
    lockTimer = 90;
    if (!row.offset) {
        return;
    }
    const cVec& lockOn = *target->getLockOnPos();
    // The limit of `kPi` allows the whole turn in one step, so he faces the target at once.
    rot.y = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, lockOn, kPi));
    // Only an enemy of ordinary size is turned to face him; large ones, the giant and other
    // objects keep their angle.
    if (isEnemyId(target->objId) && !isLargeKind(target->kind) && target->kind != kGiantKind) {
        target->rot.y = Adjust_theta(target->rot.y + Turn_dest(*target->pos, target->rot.y, *pos, kPi));
    }
    // The offset is laid out from the target towards the hero: z is the distance kept, x a shift
    // to the side. For command 1, {0, 0, 2.5} puts him 2.5 units from the lock-on point, on the
    // side he came from. His height stays as it was, since only x and z are written.
    const f32 away = VecHeading(lockOn, *pos);
    cVec turned;
    VecRotY(turned, *row.offset, away);
    pos->x = lockOn.x + turned.x;
    pos->z = lockOn.z + turned.z;
}

// The aura changes only if the normal one was showing; `endReelAura` brings that one back.
// `reelPaid` is reset in either case, for the move that now begins.
void pl00::startReelAura() {
    if (plFlag.take(PlFlag::NormalAura)) {
        playEffect(reelOddCostume() ? PlEffect::ReelAuraOdd : PlEffect::ReelAura);
    }
    reelPaid = false;
}

void pl00::endReelAura() {
    // In heat mode the normal aura stays off, but the sound flag below is cleared all the same.
    if (!plFlag.has(PlFlag::HeatMode)) {
        plFlag.set(PlFlag::NormalAura);
        playEffect(reelOddCostume() ? PlEffect::NormalAuraOdd : PlEffect::NormalAura);
    }
    Snd.setFlag(SndFlag::SlowMotionDuck, false);
}

namespace {

struct ReelShotRow {
    f32 speed;
    cVec start;  // in the hero's frame
};

// Shot types 41 to 47 pick the seven rows in order, so type 45 uses the fifth. A new type needs
// its row at the matching place.
constexpr s32 kFirstReelShot = 41;
constexpr ReelShotRow kReelShots[] = {
    {0.8f, {0, 1.3f, 0}}, {0.8f, {1.0f, 1.3f, 0}}, {0.8f, {-1.0f, 1.3f, 0}}, {1.5f, {0, 1.3f, 0}},
    {1.5f, {0, 1.3f, 0}}, {1.5f, {0, 1.3f, 0}},    {1.5f, {-1.0f, 1.3f, 0}},
};
constexpr s32 kSpreadShot = 45;
constexpr s32 kHandShot = 47;
constexpr f32 kSpread = 0.1f;

constexpr eObjId kReelShotId = 0x3be;
constexpr eObjId kSummonedId = 0x3bf;
constexpr u32 kSummonedDataWord = 196;
constexpr cVec kSummonedPoint{0, 3.0f, -0.3f};
constexpr f32 kSummonedTilt = -0.174533f;

}  // namespace

void pl00::shootReelShot(s32 type, s32 index) {
    // An unknown type becomes the first one, which keeps the index inside the table.
    if (type < kFirstReelShot || type > kHandShot) {
        type = kFirstReelShot;
    }
    const ReelShotRow& row = kReelShots[type - kFirstReelShot];
    // Only type 45 fans out: index 1 goes to one side, 2 to the other, and any other straight
    // ahead. A sideways 0.1 against a forward 1.5 is an angle of nearly 4 degrees.
    const f32 side = type == kSpreadShot ? (index == 1 ? kSpread : index == 2 ? -kSpread : 0) : 0;
    cVec speed;
    VecRotY(speed, cVec{side, 0, row.speed}, rot.y);
    cVec start = row.start * worldMatrix;
    // The hand's position replaces the table's start only if the model has that part; otherwise
    // the shot leaves from the row's point.
    if (type == kHandShot && partsCount > PlPart::RightHand) {
        start = *getPart(PlPart::RightHand)->pos;
    }
    if (auto* shot = SpawnAndPlaceAs<cOmbe>(kReelShotId, start)) {
        shot->SetSpeed(this, speed, static_cast<OMBE_TYPE>(type));
    }
}

void pl00::summonReelObject() {
    // Registered before the spawn, so that the id has its data when the object is created.
    g_DataManager.regist(kSummonedId, PackageWord(motionPack, kSummonedDataWord));
    // The point lies 3 units above the hero and 0.3 behind him, turned with him by his matrix. The
    // tilt is 10 degrees, on both x and z.
    SpawnAndPlace(kSummonedId, kSummonedPoint * worldMatrix, {kSummonedTilt, rot.y, kSummonedTilt});
}
