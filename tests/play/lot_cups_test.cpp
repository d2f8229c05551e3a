// The back lot's red cups as a player low on life meets them: standing on one, beside it or with his back to it,
// the hero is offered "Pick up", and taking it heals him.
#include <vector>

#include "core/objects/object_list.h"
#include "core/sys.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"
#include "rooms/r104.h"
#include "scenario/prompt/action_types.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/system_messages.h"

namespace {

std::vector<cOmItem*> lyingItems() {
    std::vector<cOmItem*> items;
    for (cObj* object : objbaseArray) {
        if (auto* item = dynamic_cast<cOmItem*>(object); item && item->ckGetEnable()) {
            items.push_back(item);
        }
    }
    return items;
}

bool offersPickUp() {
    return Cockpit->actButton.shown &&
           Cockpit->actButton.label == system_message::kActionLabels + base::toNumber(eActType::PickUp);
}

// Where he stands: how far from the cup, on which side of it, and which way he looks, from it.
struct Stand {
    f32 distance;
    f32 side;
    f32 looking;  // 0 toward the cup, pi away from it
};

// Every cup has a step's room on its south side (heading pi); on the others a wall may stand close.
constexpr Stand kStands[] = {
    {0, 0, 0},   {0.3f, 0, 0},  {0.3f, kPi, kPi}, {0.6f, kHalfPi, kHalfPi}, {0.6f, -kHalfPi, kPi},
    {1, kPi, 0}, {1, kPi, kPi},
};

constexpr f32 kLowLife = 0.1f;

TEST(LotCups, EachCupOffersPickUpWhereverTheHeroStandsAtItAndHealsHim) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(backLot::kRoom, {0, 0, -8});
        game.run(30);
        // Nobody fights him here: a fighter near him keeps him in his stance, where no prompt shows.
        Sys.objFlags.set(StopFlag::Enemies);
        const std::vector<cOmItem*> cups = lyingItems();
        ASSERT_FALSE(cups.empty());
        std::vector<cVec> places;
        for (const cOmItem* cup : cups) {
            places.push_back(*cup->pos);
        }
        for (const cVec& cup : places) {
            for (const Stand& stand : kStands) {
                const f32 side = Adjust_theta(stand.side);
                const cVec at{cup.x + stand.distance * std::sin(side), 0, cup.z + stand.distance * std::cos(side)};
                game.enterRoom(backLot::kRoom, at, Adjust_theta(VecHeading(at, cup) + stand.looking));
                Sys.objFlags.set(StopFlag::Enemies);
                const pl00& hero = *Sys.player;
                Sys.player->vital = static_cast<s16>(Sys.player->vitalMax * kLowLife);
                WholeGame::hold({});
                game.run(20);
                EXPECT_TRUE(offersPickUp()) << "cup at " << cup.x << ", " << cup.z << ", standing " << stand.distance
                                            << " off on side " << stand.side << ", looking " << stand.looking
                                            << "; hero at " << hero.pos->x << ", " << hero.pos->z;
            }
            const s16 before = Sys.player->vital;
            game.tap(platform::Button::Circle);
            game.run(10);
            EXPECT_GT(Sys.player->vital, before) << "cup at " << cup.x << ", " << cup.z;
        }
    });
}

}  // namespace
