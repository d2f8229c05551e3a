#include <gmock/gmock.h>

#include <typeinfo>

#include "core/objects/object_list.h"
#include "object/model/model_format.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "rooms/r105.h"
#include "support/disc_test.h"
#include "support/whole_game.h"

namespace {

struct Census {
    int items = 0, weapons = 0, props = 0, shells = 0;
};

Census countRoomObjects() {
    Census census;
    for (cObj* object : objbaseArray) {
        if (!dynamic_cast<cOmBase*>(object) || object->isReleased()) {
            continue;
        }
        if (dynamic_cast<cOmItem*>(object)) {
            ++census.items;
        } else if (auto* weapon = dynamic_cast<cOmWeapon*>(object)) {
            ++(weapon->objId == 0x37c ? census.shells : census.weapons);
        } else if (typeid(*object) == typeid(cOmBase)) {  // stage objects and numbered scenery are furnished apart
            ++census.props;
        }
    }
    return census;
}

// The hall's package places 17 objects; the launcher brings its shell. The module raises the lift, then lets it drop.
TEST(Building, TheHallIsFurnishedFromItsPlacementsAndTheLiftCarriesItsRider) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(building::kRoom, {0, 0, -7});
        game.run(5);
        const Census census = countRoomObjects();
        EXPECT_EQ(census.items, 9);
        EXPECT_EQ(census.weapons, 5);
        EXPECT_EQ(census.shells, 1);
        EXPECT_EQ(census.props, 3);

        auto* lift = dynamic_cast<cOmBase*>(objbaseArray.SearchOM(PackName(building::kLiftKey)));
        auto* rider = dynamic_cast<cOmItem*>(objbaseArray.SearchOM(PackName(building::kRiderKey)));
        ASSERT_TRUE(lift && rider);
        f32 highest = 0;
        f32 gap = 0;
        for (int frame = 0; frame < 240; ++frame) {
            game.run(1);
            highest = std::max(highest, lift->pos->y);
            gap = std::max(
                gap, std::fabs(rider->pos->y - lift->pos->y - 0.8f) + std::fabs(rider->prevPos.y - rider->pos->y));
        }
        EXPECT_NEAR(highest, building::kLiftRise, 0.05f);
        EXPECT_LT(gap, 0.05f);
    });
}

}  // namespace
