#include <gtest/gtest.h>

#include "collision/damage/damage_manage.h"
#include "core/objects/object_manager.h"
#include "object/obj_ref.h"
#include "roomobj/scenery/breakables.h"
#include "roomobj/scenery/thin_members.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

// The hero's room with the scenery's packs on the disc, and a blow of the hero's side that lands where it is told.
class NumberedScenery : public FightTest {
protected:
    static constexpr cVec kSpot{0, 0, 4};

    NumberedScenery() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files);
        blow_ = g_DmgManage.CreateDamageGive(DMG_KIND::Player, nullptr);
        blow_->AddDamageCollSphere(blowPlace_, {0, 0.6f, 0}, 0.8f);
        blow_->SetDamageCollActive(false);
    }

    cOmBase* place(eObjId id, const cVec& at = kSpot) {
        cOmBase* object = nullptr;
        runInTask([&] {
            object = static_cast<cOmBase*>(CreateObj(id));
            if (object) {
                object->setPos(at);
                if (!object->Initialize()) {
                    object = nullptr;
                }
            }
        });
        return object;
    }

    // One blow, and the frames that the object's cool-down needs before the next one counts.
    void hit(const cVec& point, s32 damage, s16 kind = 1) {
        MtxInitTransVec(blowPlace_, point);
        blow_->damage = damage;
        blow_->attackKind = kind;
        blow_->SetDamageCollActive(true);
        play(1);
        blow_->SetDamageCollActive(false);
        play(4);
    }

    // Blows of `damage` until the object breaks; the number it took, or 0 when `limit` did not break it.
    int hitsToBreak(cOmBase& object, s32 damage, int limit) {
        for (int blows = 1; blows <= limit; ++blows) {
            hit(*object.pos, damage);
            if (object.omStatus.has(OmStatus::Breaking)) {
                return blows;
            }
        }
        return 0;
    }

    static std::vector<cVec> piecePlaces(const cOmBase& object) {
        std::vector<cVec> places;
        for (s32 part = 1; part < object.partsCount; ++part) {
            places.push_back(object.getPart(part)->worldMatrix[3]);
        }
        return places;
    }

private:
    cDamageGive* blow_ = nullptr;
    cMatrix blowPlace_;
};

struct Expected {
    eObjId id;
    int hits;  // of 10 points; 0: never breaks by hits
    s8 pieces;
};

std::vector<Expected> everyMember() {
    std::vector<Expected> all;
    for (const ThinRow& row : kThinRows) {
        const bool unbreakable = row.attr.has(OmAttr::NoDamage);
        const int hits = unbreakable ? 0 : row.base == SceneryBase::Glass ? 1 : (row.vital + 9) / 10;
        all.push_back({row.id, hits, row.pieces});
    }
    for (const BreakableRow& row : kBreakableRows) {
        all.push_back({row.id, row.id == 0x310 ? 0 : 1, row.pieces});
    }
    return all;
}

TEST_F(NumberedScenery, EachMemberBreaksAfterItsVitalBurstsAndGoes) {
    for (const Expected& each : everyMember()) {
        SCOPED_TRACE(testing::Message() << std::hex << each.id);
        cOmBase* const object = place(each.id);
        ASSERT_NE(object, nullptr);
        const ObjRef<cOmBase> alive(object);
        EXPECT_EQ(hitsToBreak(*object, 10, 8), each.hits);
        if (each.hits == 0) {
            ReleaseObj(object);
            play(3);
            continue;
        }
        EXPECT_TRUE(object->omStatus.has(OmStatus::Dead)) << "its collision went at once";
        play(1);
        if (each.pieces > 2 && object->partsCount > 1) {
            const std::vector<cVec> start = piecePlaces(*object);
            play(6);
            EXPECT_NE(piecePlaces(*object), start) << "the pieces fly";
        }
        EXPECT_TRUE(playUntil([&] { return !alive; }, 90)) << "gone after the fade";
    }
}

TEST_F(NumberedScenery, AHitThatLeavesVitalOnlyStartsTheReaction) {
    cOmBase* const pot = place(0x349);  // vital 50
    ASSERT_NE(pot, nullptr);
    hit(*pot->pos, 20);
    EXPECT_EQ(pot->vital, 30);
    EXPECT_FALSE(pot->omStatus.has(OmStatus::Breaking));
    EXPECT_EQ(hitsToBreak(*pot, 20, 3), 2);
}

TEST_F(NumberedScenery, TheExplosiveWobblesUnderHitsAndOnlyABreakSetsItOff) {
    auto* const barrel = static_cast<cOm10*>(place(0x310, {0, 0, 1.5f}));
    ASSERT_NE(barrel, nullptr);
    for (int blow = 0; blow < 10; ++blow) {
        hit(*barrel->pos, 10);
    }
    play(10);
    EXPECT_FALSE(barrel->omStatus.has(OmStatus::Breaking));
    EXPECT_EQ(barrel->mode, BreakableState::Mode::Wait);
    EXPECT_EQ(barrel->rot.x, 0);

    const s16 before = hero->vital;
    barrel->setBreak();
    play(3);
    EXPECT_TRUE(barrel->omStatus.has(OmStatus::Dead));
    EXPECT_LT(hero->vital, before) << "the blast reaches the hero 1.5 away";
}

TEST_F(NumberedScenery, TheSizeVariantPaneScalesItsModelToTheChosenSize) {
    EXPECT_EQ(cOm24::sizeOf(2).x, 0.9f);
    cOmBase* const pane = place(0x324);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->scale.x, 1.0f) << "without a placement it takes the base size";
}

}  // namespace
