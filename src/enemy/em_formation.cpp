// Joint attacks. Each lines its enemies up some way in front of the hero, if there is room, and starts their actions.
#include "collision/level/level_query.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/enemy_ids.h"
#include "player/heat.h"
#include "player/pl00.h"

namespace {

constexpr f32 kCatchWaitFrames = 300;
// Formations stand this far to the hero's side, where the camera shows them.
constexpr f32 kLaneX = -2;

// By partner kind, from the first.
struct PartnerRow {
    f32 duoOffset;
    // Serves twice: as the index into kLinePlaces and as the partner's slot in the manager.
    u32 linePlace;
    f32 columnDistance;
};

constexpr PartnerRow kPartners[] = {
    {.duoOffset = 0, .linePlace = 1, .columnDistance = 14},  {.duoOffset = 1, .linePlace = 2, .columnDistance = 16},
    {.duoOffset = 2, .linePlace = 3, .columnDistance = 18},  {.duoOffset = -1, .linePlace = 4, .columnDistance = 20},
    {.duoOffset = -2, .linePlace = 0, .columnDistance = 12},
};

// How far each place of the line is from its middle.
constexpr f32 kLinePlaces[] = {0, 3, -3, 1.5f, -1.5f};

const PartnerRow& rowOf(const cEm00& partner) {
    // Kinds that are not partners share the first row, so the index stays in range.
    return kPartners[EmId::isPartner(partner.kind) ? partner.kind - EmId::FirstPartner : 0];
}

// Tests Sys.player first. The helpers below dereference it without asking, so each attack must
// pass this check before using them.
bool heroIsOpen() {
    return Sys.player && !g_EmManage.CkPlCatched() && !g_HeatSys.heatMode;
}

// Takes hero coordinates to world ones: x is to the side and z is ahead.
cVec inHeroFrame(const cVec& point) {
    return point * Sys.player->worldMatrix;
}

bool heroSees(const cVec& point, f32 eyeHeight = 1) {
    // ChkLine answers true when something is in the way, hence the negation.
    return !ChkLine(*Sys.player->pos + cVec{0, eyeHeight, 0}, point);
}

// The point beside `centre`, at right angles to the hero's view of it.
cVec beside(const cVec& centre, f32 distance) {
    cVec offset;
    // The offset is level, so the result keeps the height of `centre`. A negative distance gives
    // the opposite side.
    VecRotY(offset, {0, 0, distance}, Adjust_theta(VecHeading(*Sys.player->pos, centre) - kHalfPi));
    return centre + offset;
}

bool isAlive(const cEm00* enemy) {
    return enemy && enemy->vital > 0;
}

bool isOnItsFeet(const cEm00* enemy) {
    return isAlive(enemy) && enemy->mode == EmMode::Normal && !enemy->inWindow(kEm00OccupiedWindows);
}

void enlist(cEm00& partner, Em00Action action, const cVec& point, f32 muteki) {
    partner.setAction(EmMode::Normal, action);
    partner.actVec0 = point;
    partner.mutekiTimer = muteki;
    // The three partner attacks all enlist through here, so each participant starts the same
    // 300-frame wait.
    partner.catchWaitA = kCatchWaitFrames;
}

// The living partners in slot order; none unless there are several and every one is ready.
struct Squad {
    explicit Squad(std::span<const ObjRef<cEm00>> partners) {
        bool ready = heroIsOpen();
        for (cEm00* partner : partners) {
            // Dead partners and empty slots are passed over, but one living partner that is busy
            // spoils the whole squad: three ready ones give size 3, two ready and one busy give 0.
            if (isAlive(partner)) {
                ready = ready && !partner->ckCatchOk() && isOnItsFeet(partner) && partner->mutekiTimer <= 0 &&
                        partner->ckCatchWaitB();
                slots[size++] = partner;
            }
        }
        size = ready && size >= 2 ? size : 0;
    }

    std::span<cEm00* const> members() const { return std::span(slots).first(size); }

    // One place per partner kind; the constructor doesn't check for more.
    std::array<cEm00*, std::size(kPartners)> slots{};
    u32 size = 0;
};

}  // namespace

void cEmManage::ClearPairFlag() {
    pairReadyA = false;
    pairFlagA = 0;
}

void cEmManage::SetPartnerSlot(cEm00* enemy) {
    if (enemy && EmId::isPartner(enemy->kind)) {
        // The slot is the line place, not the kind's number: the first kind goes to slot 1 and the
        // fifth to slot 0. A later enemy of the same kind replaces the earlier one.
        partners[rowOf(*enemy).linePlace] = enemy;
    }
}

bool cEmManage::CkEmPairReady() {
    if (!isOnItsFeet(pairA) || !isOnItsFeet(pairB) || !heroIsOpen()) {
        return false;
    }
    constexpr cVec kKneeHeight{0, 0.5f, 0};
    const cVec& hero = *Sys.player->pos;
    const cVec ahead = inHeroFrame({kLaneX, kKneeHeight.y, 15});
    if (!heroSees(ahead, kKneeHeight.y)) {
        return false;
    }
    // The thrower stands 12 units along the line just checked out to 15, then is put at the hero's
    // height.
    cVec throwerPlace = hero + VecUnit(ahead - (hero + kKneeHeight)) * 12;
    throwerPlace.y = hero.y;
    // Room for the flyer: at scale 1 the line beside the thrower must be clear for 3.8 units,
    // while the flyer starts at 1.8.
    if (ChkLine(throwerPlace + kKneeHeight, beside(throwerPlace, 1.8f * pairA->scale.z + 2) + kKneeHeight)) {
        return false;
    }

    // Nothing has been changed up to here, so a refusal leaves both enemies as they were. The coin
    // lets either one be the thrower.
    const bool swapped = coinFlip();
    cEm00& thrower = swapped ? *pairB : *pairA;
    cEm00& flyer = swapped ? *pairA : *pairB;
    thrower.actVec0 = throwerPlace;
    thrower.setAction(EmMode::Normal, Em00Action::PairSwingBase);
    flyer.actVec0 = beside(throwerPlace, 1.8f);
    flyer.setAction(EmMode::Normal, Em00Action::PairSwingFlyer);
    pairFlagA = pairFlagB = pairFlagC = 0;
    pairReadyA = pairReadyB = pairReadyC = false;
    return true;
}

bool cEmManage::CkCatchOkA(cEm00* asker) {
    if (!asker || !heroIsOpen() || !asker->ckCatchWaitB() || asker->ckCatchOk()) {
        return false;
    }
    const auto mate = std::ranges::find_if(partners, [&](const cEm00* partner) {
        // A mate needs a higher setNo, so each pair can form from one side only: 4 may ask and
        // find 7, but 7 can't pick 4. The first match in slot order is taken, not the nearest.
        return isOnItsFeet(partner) && partner != asker && partner->ckCatchWaitA() && partner->setNo > asker->setNo &&
               partner->mutekiTimer <= 0;
    });
    const cVec place = inHeroFrame({kLaneX + rowOf(*asker).duoOffset, 1, 12});
    // The missing mate has to be ruled out before `*mate` is used below. The side line is checked
    // to 4 units, one more than the rider's place.
    if (mate == partners.end() || !heroSees(inHeroFrame({kLaneX, 1, 15})) || ChkLine(place, beside(place, 4))) {
        return false;
    }
    enlist(*asker, Em00Action::TwoManBase, place, 30);
    enlist(**mate, Em00Action::TwoManRider, beside(place, 3), 30);
    asker->linkEm = *mate;
    (*mate)->linkEm = asker;
    return true;
}

bool cEmManage::CkCatchOkB(s32 variant) {
    const Squad squad(partners);
    // An empty squad may mean there is no player, so it must be tested before the hero's frame is
    // used.
    if (squad.size == 0 || !heroSees(inHeroFrame({kLaneX, 1, 15}))) {
        return false;
    }
    const cVec centre = inHeroFrame({kLaneX + fRand1_1() * 5, 1, 12});
    // Line places reach 3 units to either side of the centre; checking 4 leaves one to spare.
    if (!heroSees(beside(centre, 4)) || !heroSees(beside(centre, -4))) {
        return false;
    }
    for (u8 place = 0; place < squad.size; ++place) {
        cEm00& partner = *squad.slots[place];
        if (variant != 1) {
            // Places go by kind here, so a dead partner leaves its gap in the line.
            enlist(partner, Em00Action::FormationLeap, beside(centre, kLinePlaces[rowOf(partner).linePlace]), 3);
            continue;
        }
        // Places go by order in the squad, filling from the middle: three partners stand at 0, 3
        // and -3.
        enlist(partner, Em00Action::TowerCharge, beside(centre, kLinePlaces[place]), 3);
        partner.subStep = place;
        // The first partner leads and has no link; the others link to it. actWorkS0 marks the last
        // one.
        partner.linkEm = place == 0 ? nullptr : squad.slots[0];
        partner.actWorkS0 = place + 1u == squad.size;
    }
    return true;
}

bool cEmManage::CkCatchOkC() {
    const Squad squad(partners);
    // They all stand in one lane, so a single line serves for the whole column. It reaches 23,
    // past the farthest place at 20.
    if (squad.size == 0 || !heroSees(inHeroFrame({kLaneX, 1, 23}))) {
        return false;
    }
    for (cEm00* partner : squad.members()) {
        // Distances go by kind, from 12 to 20 in steps of 2, so no two kinds land on the same
        // spot.
        enlist(*partner, Em00Action::ColumnLeap, inHeroFrame({kLaneX, 1, rowOf(*partner).columnDistance}), 3);
    }
    return true;
}
