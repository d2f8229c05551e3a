// The enemies that a main enemy brings in: helpers in his place, the summoners' children, copies, reinforcements,
// and the call for friends. Each fills a spawn order and hands it to the enemy manager with himself as the parent.
#include "core/disc/data_manager.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em6b.h"
#include "object/math/steering.h"
#include "scenario/progress/core_save.h"
#include "scenario/trigger/trigger_manager.h"

namespace {

constexpr u8 kHelperEntryOrder = 7;

using namespace Em00Kinds;

constexpr eObjId kHelperIds[] = {0x220, 0x223, 0x209};
constexpr u32 kHelperFlag = 0x1000000;
constexpr u32 kHelperLateFlag = 0x2000000;
constexpr u32 kHelperBehindFlag = 0x400000;
constexpr KindSet kNoCall{{0x220, 0x223}, 0x260, 0x264, 0x265, 0x26a};

// The order starts with the caller's own place and heading, and the spawners overwrite whatever
// differs before EntryEm. entryEm78Child, entryEm11Child and entryEm1fCopy pass his own objId as
// id and the new enemy's kind as variant.
SET_EM_DATA orderFrom(const cEm00& caller, eObjId id, eObjId variant, u32 flags, u8 pattern) {
    return {.kind = id,
            .pos = *caller.pos,
            .angle = caller.rot.y,
            .flags = Flags<EmSetFlag>::fromWord(flags),
            .variant = variant,
            .param = 0,
            .pattern = pattern,
            .setNo = kNoSetNo};
}

bool isLoaded(eObjId id) {
    for (s32 i = 0; i < g_EmdManager.getLoadedNum(); ++i) {
        if (g_EmdManager.getLoadedObjId(i) == id) {
            return true;
        }
    }
    return false;
}

s32 liveOf(std::initializer_list<s32> kinds) {
    s32 count = 0;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        count += enemy.vital > 0 && std::ranges::count(kinds, enemy.kind) ? 1 : 0;
    }
    return count;
}

}  // namespace

// SummonUnlimited skips the gates at the top. Without it, a manager that uses its count refuses a
// caller lacking the MaySummon set flag even when force is set; force lifts just the tests of
// kind, state and number alive. True means that the order was handed over, for the result of
// EntryEm is not looked at.
bool cEm00::entryHelperEm(u32 flags, bool force) {
    if (!emState2.has(Em00State2::SummonUnlimited)) {
        if (g_EmManage.UseCount() && !hasSetFlag(Em00SetFlag::MaySummon)) {
            return false;
        }
        if (!force) {
            if (kHelpers.has(kind) || !emState.has(Em00State::MaySummon)) {
                return false;
            }
            // At level 3 with one of these alive, 1 >= 2 fails and another may come; at level 2
            // the limit is 1 and the same enemy blocks it.
            const s32 limit = CoreSave.getGameLevel() >= 3 ? 2 : 1;
            if (liveOf({0x220, 0x221, 0x222, 0x223}) >= limit) {
                return false;
            }
        }
    }
    if ((flags & kHelperFlag) && motSeqFlag.has(Em00Window::FaceUp)) {
        flags = (flags & ~kHelperFlag) | kHelperLateFlag;
    }
    // The first helper kind whose data the room has loaded.
    eObjId id = kNoObjId;
    for (s32 i = 0; i < g_EmdManager.getLoadedNum() && id == kNoObjId; ++i) {
        const eObjId loaded = g_EmdManager.getLoadedObjId(i);
        // The order of the loaded list decides which helper comes, not the order of kHelperIds.
        if (std::ranges::count(kHelperIds, loaded)) {
            id = loaded;
        }
    }
    if (id == kNoObjId) {
        return false;
    }
    SET_EM_DATA order = orderFrom(*this, id, id, flags, 0);
    if (id == 0x223 && (flags & kHelperBehindFlag)) {
        order.pos = cVec{-0.0388f, 0, -0.223f} * worldMatrix;
    }
    if (id == 0x220) {
        constexpr eObjId kDrawn[] = {0x220, 0x221, 0x222};
        // The draw stands unless the room overrides it. In the last case below, 0x222 turns into
        // 0x221, so 0x221 then comes up about twice as often as 0x220.
        order.variant = kDrawn[irand() % 3];
        const RoomId room = Sys.currentRoom;
        if (room == 0x100) {
            order.variant = 0x220;
        } else if (room >= 0x101 && room <= 0x105) {
            order.variant = CoreSave.getGameLevel() >= 5 ? 0x221 : 0x220;
        } else if ((StageOf(room) == 1 || StageOf(room) == 2) && order.variant == 0x222) {
            order.variant = 0x221;
        }
    }
    g_EmManage.entryOrder = kHelperEntryOrder;
    g_EmManage.EntryEm(&order, 0, this);
    if (cDamageTake* take = getDamageInfo()) {
        take->SetDamageCollActive(false);
    }
    // With the state cleared, a later unforced call stops at the test above unless SummonUnlimited
    // is set.
    emState.clear(Em00State::MaySummon);
    return true;
}

void cEm00::entryEm6aChild() {
    cEm6b* partner = rider6b;
    const cParts* hand = partner ? partner->getPart(10) : nullptr;
    if (!hand || !isLoaded(0x220)) {
        return;
    }
    constexpr eObjId kDrawn[] = {0x220, 0x221, 0x222};
    SET_EM_DATA order = orderFrom(*this, 0x220, kDrawn[irand() % 3], 0, 33);
    // The first offset turns with the hand; the drop of 1 is taken off afterwards, in world space.
    order.pos = cVec{0, 0.1f, 0.05f} * hand->worldMatrix - cVec{0, 1, 0};
    g_EmManage.EntryEm(&order, 0, this);
}

void cEm00::entryEm78Child() {
    // The wait restarts before the test for a living child, so a refused attempt costs the full
    // 1800 as well.
    childTimer = 1800;
    if (g_EmManage.GetEmNum(0x20f) > 0) {
        return;
    }
    cVec point;
    if (Sys.currentRoom == 0x040) {
        point = {fRand1_1() * 5, 6, fRand1_1() * 5};
    } else if (Sys.currentRoom == 0x303) {
        point = {90, 10, -21};
    } else {
        cMatrix frame;
        MtxInitRotY(frame, rot.y);
        frame[3] = {pos->x, pos->y, pos->z, 1};
        point = cVec{0, 5, 10} * frame;
    }
    SET_EM_DATA order = orderFrom(*this, objId, 0x20f, 0x4000000, 13);
    order.pos = point + cVec{0, 5, 0};
    // The heading runs from the entry point back to the parent, so the child arrives facing him.
    order.angle = Adjust_theta(kelVu0Atan2(pos->x - point.x, pos->z - point.z));
    g_EmManage.EntryEm(&order, 0, this);
}

void cEm00::entryEm11Child(eObjId kindOfChild) {
    // countSetEm answers 0 for kinds other than Armoured, so this cap of two binds him alone.
    if (countSetEm() >= 2) {
        return;
    }
    const bool first = kindOfChild == 0x203;
    SET_EM_DATA order = orderFrom(*this, objId, kindOfChild, 0x4080000, 0);
    order.pos = first ? cVec{10.1f, 6.46f, -20.94f} : cVec{-12.02f, 5.862f, -24.78f};
    order.angle = first ? -1.2566371f : 1.3089969f;
    const s32 level = CoreSave.getGameLevel();
    // Level 5 gives param 1 every time, levels 2 to 4 one time in four, and levels below 2 leave
    // it at 0.
    if (level == 5 || (level >= 2 && (irand() & 3) == 0)) {
        order.param = 1;
    }
    g_EmManage.EntryEm(&order, 0, this);
}

void cEm00::entryEm1fCopy(s32 n) {
    // Copy 3 gets pattern 0x15; an n outside 1 to 4 falls back to 0x12.
    const u8 pattern = static_cast<u8>(0x12 + (n >= 1 && n <= 4 ? n : 0));
    SET_EM_DATA order = orderFrom(*this, objId, 0x21f, 0x40c0000, pattern);
    g_EmManage.EntryEm(&order, 0, this);
}

s32 cEm00::countSetEm() const {
    if (kind != EmId::Armoured) {
        return 0;
    }
    s32 count = 0;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        const bool reinforcement =
            enemy.kind == 0x200 || enemy.kind == 0x203 || enemy.kind == 0x227 || enemy.kind == 0x22a;
        count += reinforcement && enemy.objId == objId && enemy.vital > 0 ? 1 : 0;
    }
    return count;
}

bool cEm00::ckCallFriend(s32 /*unused*/) {
    if ((Sys.currentRoom != 0x200 && Sys.currentRoom != 0x204) || kNoCall.has(kind) || callTimer > 0) {
        return false;
    }
    if (!g_SceAt.getHitPosOfId0b(*pos, &callPos)) {
        return false;
    }
    // The timer starts just when a place was found, so a failed search may be repeated at once.
    // While it runs, ckDamage counts each hit it accepts on him as a counter hit.
    callTimer = 300;
    return true;
}
