// The main enemy's life from end to end where it can go wrong: a set-up on broken or out-of-range data, the copies of
// the splitter, the deaths with what they drop, count and summon, and the release of what he still holds.
#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_unit.h"
#include "core/disc/data_manager.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "enemy/em00/em00.h"
#include "enemy/roster_body.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "render/camera/cam_manager.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fused_bomb.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

using DA = Em00DamageAction;
using DD = Em00DeathAction;

class Em00Lifecycle : public FightTest {
protected:
    Em00Lifecycle() : files_(sampleFiles()) {
        std::erase_if(files_, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files_);
    }

    cEm00* place(eObjId objId, eObjId kind, const cVec& at = {0, 0, 4}, u8 wait = 0, u8 setNo = 3) {
        return dynamic_cast<cEm00*>(
            spawn({.kind = objId, .pos = at, .angle = kPi, .variant = kind, .pattern = wait, .setNo = setNo}));
    }

    cOmWeapon* weapon(eObjId id, const cVec& at) {
        cOmWeapon* made = nullptr;
        runInTask([&] { made = SpawnProp<cOmWeapon>(id, at); });
        return made;
    }

    template <typename T>
    static s32 countOf(const std::function<bool(const T&)>& wanted = {}) {
        s32 count = 0;
        for (cObj* object : objArray) {
            const auto* typed = dynamic_cast<const T*>(object);
            count += typed && (!wanted || wanted(*typed)) ? 1 : 0;
        }
        return count;
    }

    // Of those not released.
    static s32 countObjId(eObjId id) {
        return countOf<cObj>([id](const cObj& object) { return object.objId == id && !object.isReleased(); });
    }

    // The enemies of `kind` other than `besides`.
    static cEm00* another(eObjId kind, const cEm00* besides) {
        for (cEmBase& enemy : g_EmManage.enemies()) {
            auto* other = dynamic_cast<cEm00*>(&enemy);
            if (other && other != besides && other->kind == kind) {
                return other;
            }
        }
        return nullptr;
    }

    // Each entry of a tagged package as its tag and its bytes: a count, that many offsets, that many four-byte tags.
    static void forEachEntry(disc::Blob& package, const std::function<void(char* tag, u8* entry, size_t size)>& visit) {
        u32 count = 0;
        std::memcpy(&count, package.data(), sizeof(count));
        for (u32 i = 0; i < count; ++i) {
            u32 offset = 0;
            std::memcpy(&offset, package.data() + 4 * (1 + i), sizeof(offset));
            auto* tag = reinterpret_cast<char*>(package.data() + 4 * (1 + count + i));
            visit(tag, package.data() + offset, package.size() - offset);
        }
    }

    static bool tagIs(const char* tag, std::string_view name) { return std::string_view(tag, strnlen(tag, 4)) == name; }

    // Renames the entries of `name`, so that a search for it finds nothing.
    static void hide(disc::Blob& package, std::string_view name) {
        forEachEntry(package, [&](char* tag, u8*, size_t) {
            if (tagIs(tag, name)) {
                tag[0] = 'X';
            }
        });
    }

    // Models without meshes, in the entries of `name` or, for an empty name, the first entry.
    static void emptyModels(disc::Blob& package, std::string_view name) {
        u32 index = 0;
        forEachEntry(package, [&](char* tag, u8* entry, size_t size) {
            if ((name.empty() ? index == 0 : tagIs(tag, name)) && size >= 16) {
                std::memset(entry + 8, 0, 2);  // the mesh count
            }
            ++index;
        });
    }

    // Lets the released objects leave and lets the room's packages of `ids` go, as a change of room does, so that the
    // next set-up reads them from the disc again.
    void forget(std::initializer_list<eObjId> ids) {
        g_EmManage.ReleaseEmAll();
        play(4);
        for (const eObjId id : ids) {
            g_EmdManager.release(id, true);
        }
        for (int i = 0; i < 3; ++i) {
            g_EmdManager.move();
            g_DataManager.move();
        }
    }

    disc::FileSet files_;
};

// The stage stands in for the variant, and may be 0 or above 8: the 8-value rows are read at 1 and 8 then, while the
// field keeps what it was given.
TEST_F(Em00Lifecycle, AStageOutsideOneToEightReadsTheNearestRow) {
    struct Numbers {
        s16 vital;
        f32 atkRate;
        s16 bossVital;
    };
    g_Sce->extraGame = true;
    g_HeatSys.heatGage = 100;  // the bosses' bonus grows with the heat, by stage
    const auto at = [&](u8 stage) {
        SCOPED_TRACE(testing::Message() << "stage " << int{stage});
        g_EmManage.ReleaseEmAll();
        play(1);
        g_EmManage.appearStage = stage;
        cEm00* common = place(0x201, 0x200);
        cEm00* boss = place(0x23b, 0x250, {3, 0, 4});
        EXPECT_TRUE(common && boss);
        if (!common || !boss) {
            return Numbers{};
        }
        EXPECT_EQ(common->appearVariant, stage);
        EXPECT_EQ(boss->appearVariant, stage);
        return Numbers{common->vitalMax, common->atkRate, boss->vitalMax};
    };
    const Numbers below = at(0), first = at(1), last = at(8), above = at(9), beyond = at(255);
    g_Sce->extraGame = false;
    ASSERT_NE(first.vital, last.vital);
    ASSERT_NE(first.atkRate, last.atkRate);
    ASSERT_NE(first.bossVital, last.bossVital);
    for (const auto& [numbers, row] : {std::pair{below, first}, {above, last}, {beyond, last}}) {
        EXPECT_EQ(numbers.vital, row.vital);
        EXPECT_FLOAT_EQ(numbers.atkRate, row.atkRate);
        EXPECT_EQ(numbers.bossVital, row.bossVital);
    }
}

// A package without his model or texture, or with a model that cannot be built, fails the set-up: the manager
// discards him and nothing of him is left in the object list.
TEST_F(Em00Lifecycle, ASetUpWithoutAUsableModelFails) {
    struct Case {
        const char* what;
        std::function<void(disc::Blob&)> breakIt;
    };
    const Case cases[] = {
        {"no model", [](disc::Blob& package) { hide(package, "MD"); }},
        {"no texture", [](disc::Blob& package) { hide(package, "TM3"); }},
        {"a model without meshes", [](disc::Blob& package) { emptyModels(package, "MD"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disc::FileSet files = files_;
        c.breakIt(files.at("em/em01.dat"));
        mountDisc(files);
        const s32 objects = countOf<cObj>();
        EXPECT_EQ(place(0x201, 0x200), nullptr);
        forget({0x201});
        EXPECT_EQ(g_EmManage.activeCount, 0);
        EXPECT_EQ(countOf<cObj>(), objects);
    }
    mountDisc(files_);
    EXPECT_NE(place(0x201, 0x200), nullptr) << "the whole package sets him up";
}

// A prop or rider whose own set-up fails is released at once and his slot stays empty; he goes on without it.
TEST_F(Em00Lifecycle, AnAttachmentThatFailsToSetUpIsReleased) {
    struct Case {
        eObjId kind;
        const char* file;
        eObjId attachment;
        std::function<void(disc::Blob&)> breakIt;
        std::function<bool(const cEm00&)> attached;
    };
    const Case cases[] = {
        {0x211, "em/em12.dat", 0x212, [](disc::Blob& package) { emptyModels(package, ""); },
         [](const cEm00& enemy) {
             return std::ranges::any_of(enemy.attachObj, [](const auto& slot) { return slot; });
         }},
        {EmId::BossB, "em/em63.dat", 0x263, [](disc::Blob& package) { hide(package, "MD"); },
         [](const cEm00& enemy) { return static_cast<bool>(enemy.rider63); }},
    };
    for (const Case& c : cases) {
        for (const bool broken : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.kind << (broken ? " broken" : " whole"));
            forget({0x23b, c.attachment});
            disc::FileSet files = files_;
            if (broken) {
                c.breakIt(files.at(c.file));
            }
            mountDisc(files);
            const ObjRef<cEm00> enemy = place(0x23b, c.kind);
            ASSERT_TRUE(enemy);
            play(1);
            ASSERT_TRUE(enemy);
            EXPECT_EQ(c.attached(*enemy), !broken);
            EXPECT_EQ(countObjId(c.attachment), broken ? 0 : 1);
        }
    }
}

// A throw from a part he lacks starts at his position; one from his hand starts at the hand.
TEST_F(Em00Lifecycle, AThrowFromAMissingPartStartsAtHisPosition) {
    cEm00* enemy = place(0x201, 0x200);
    ASSERT_NE(enemy, nullptr);
    play(1);
    for (const s32 part : {16, 500}) {
        SCOPED_TRACE(part);
        cOmWeapon* club = weapon(0x361, *enemy->pos + cVec{2, 0, 0});
        ASSERT_NE(club, nullptr);
        const cParts* hand = enemy->getPart(part);
        ASSERT_EQ(hand != nullptr, part == 16);
        const cVec origin = hand ? *hand->pos : *enemy->pos;
        enemy->throwWeapon(club, 0, part);
        EXPECT_NEAR(kelVu0Length(*club->pos - origin), 0, 1e-4f);
        EXPECT_NEAR(kelVu0Length(club->prevPos - origin), 0, 1e-4f);
        EXPECT_GT(VecDot(club->moveVec, *hero->pos - *enemy->pos), 0) << "toward the hero";
        EXPECT_TRUE(std::isfinite(club->moveVec.x) && std::isfinite(club->moveVec.y) && std::isfinite(club->moveVec.z));
    }
}

// A room module may write any mode; one above the last runs no handler, and he stays as he was, where in the normal
// mode the same turn would have turned him to the hero.
TEST_F(Em00Lifecycle, AModeAboveTheLastRunsNoHandler) {
    for (const u8 mode : {0, 5, 6, 200}) {
        SCOPED_TRACE(int{mode});
        g_EmManage.ReleaseEmAll();
        play(1);
        const ObjRef<cEm00> enemy = place(0x201, 0x200, {0, 0, 4});
        ASSERT_TRUE(enemy);
        enemy->rot.y = Adjust_theta(VecHeading(*enemy->pos, *hero->pos) + kPi);  // his back to the hero
        enemy->setAction(Em00Action::TurnAround, 0, 1);
        enemy->mode = mode;
        const cVec start = *enemy->pos;
        const f32 facing = enemy->rot.y;
        play(60);
        ASSERT_TRUE(enemy);
        EXPECT_EQ(enemy->mode.number(), mode);
        if (mode == 0) {
            EXPECT_GT(std::fabs(Adjust_theta(enemy->rot.y - facing)), 1) << "the handler turns him";
            continue;
        }
        EXPECT_FLOAT_EQ(enemy->rot.y, facing);
        EXPECT_EQ(enemy->action.as<Em00Action>(), Em00Action::TurnAround);
        EXPECT_EQ(enemy->step.number(), 0);
        EXPECT_EQ(enemy->subStep.number(), 1);
        EXPECT_NEAR(kelVu0Length(*enemy->pos - start), 0, 1e-3f);
    }
}

// The splitter's copies, by the five wait types of his copy call: each starts the split at step 2 with the sub-step
// of its type, with 50 hit points, no solid body, and the marks of a copy that drops nothing.
TEST_F(Em00Lifecycle, EachCopyWaitTypeStartsTheSplitAsACopy) {
    const ObjRef<cEm00> source = place(0x23b, EmId::Splitter);
    ASSERT_TRUE(source);
    play(1);
    // Another body on his spot is pushed out of him.
    const ObjRef<cEm00> plain = place(0x23b, 0x200, *source->pos);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(g_CollSolidManage.ChkHit(plain.get()));
    g_EmManage.ReleaseEm(plain.get());
    play(1);
    for (const s32 n : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(n);
        *source->pos = {0, 0, 4};
        runInTask([&] { source->entryEm1fCopy(n); });
        const ObjRef<cEm00> copy = another(EmId::Splitter, source.get());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->setData.pattern, 18 + n);
        EXPECT_TRUE(copy->isIn(Em00Action::SplitCopies));
        EXPECT_EQ(copy->step.number(), 2);
        EXPECT_EQ(copy->subStep.number(), n);
        EXPECT_EQ(copy->vital, 50);
        EXPECT_EQ(copy->vitalMax, 50);
        EXPECT_TRUE(copy->emState2.has(Em00State2::Special));
        EXPECT_TRUE(copy->emState2.has(Em00State2::DropDone));
        EXPECT_FALSE(g_CollSolidManage.ChkHit(copy.get())) << "on his source's spot";
        EXPECT_EQ(g_EmManage.em21fSource.get(), source.get());
        g_EmManage.ReleaseEm(copy.get());
        play(1);
    }
}

// A copy lives by his source: one whose source is missing, gone or dead dies at once, and is not counted.
TEST_F(Em00Lifecycle, ACopyWithoutALivingSourceDies) {
    enum class Source { Alive, None, Released, Dead };
    for (const Source state : {Source::Alive, Source::None, Source::Released, Source::Dead}) {
        SCOPED_TRACE(static_cast<int>(state));
        g_EmManage.ReleaseEmAll();
        play(1);
        const s32 kills = CoreSave.getKillEmNum(CoreSave.getGameLevel());
        ObjRef<cEm00> copy;
        if (state == Source::None) {
            copy = place(0x23b, EmId::Splitter, {0, 0, 4}, 18, kNoSetNo);
            EXPECT_EQ(g_EmManage.em21fSource, nullptr);
        } else {
            const ObjRef<cEm00> source = place(0x23b, EmId::Splitter, {0, 0, 4}, 0, kNoSetNo);
            ASSERT_TRUE(source);
            runInTask([&] { source->entryEm1fCopy(1); });
            copy = another(EmId::Splitter, source.get());
            if (state == Source::Released) {
                g_EmManage.ReleaseEm(source.get());
            } else if (state == Source::Dead) {
                source->vital = 0;
                source->setAction(DD::Dying);
                source->setNoLost();  // he stays, dead
            }
        }
        ASSERT_TRUE(copy);
        ASSERT_GT(copy->vital, 0);
        play(2);
        if (state == Source::Alive) {
            ASSERT_TRUE(copy);
            EXPECT_GT(copy->vital, 0);
            EXPECT_NE(copy->mode, EmMode::Death);
            continue;
        }
        EXPECT_TRUE(!copy || (copy->vital == 0 && copy->isIn(DD::Dying)));
        EXPECT_TRUE(playUntil([&] { return !copy; }, 600)) << "and goes";
        EXPECT_EQ(CoreSave.getKillEmNum(CoreSave.getGameLevel()), kills + (state == Source::Dead ? 1 : 0))
            << "only the source counts";
    }
}

// Each way to die asks for the death item once, fades him out, counts him once and releases him; one of no placement
// has no dead flag to stop a second count, and the blow-away counts where it starts and again where he goes.
TEST_F(Em00Lifecycle, EachDeathDropsOnceFadesCountsOnceAndGoes) {
    struct Case {
        const char* path;
        std::function<void(cEm00&)> kill;
    };
    const Case cases[] = {
        {"collapse",
         [](cEm00& enemy) {
             enemy.vital = 1;
             hit(enemy, 7, 50);
             EXPECT_TRUE(enemy.isIn(DD::Collapse));
         }},
        {"blow-away",
         [](cEm00& enemy) {
             enemy.vital = 0;
             enemy.setAction(DA::BlowAway);
         }},
        {"lying",
         [](cEm00& enemy) {
             enemy.vital = 0;
             enemy.setAction(DD::CollapseLying);
         }},
    };
    constexpr eObjId kItem = 0x3c3;
    runInTask([] { g_DataManager.loadWait(kItem, RoomHeap, true); });  // at hand for a drop outside the tasks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        g_EmManage.ReleaseEmAll();
        play(4);
        const s32 kills = CoreSave.getKillEmNum(CoreSave.getGameLevel());
        std::set<const cObj*> before;
        for (const cObj* object : objArray) {
            before.insert(object);
        }
        const ObjRef<cEm00> enemy = place(0x201, 0x200, {0, 0, 5}, 0, kNoSetNo);
        ASSERT_TRUE(enemy);
        enemy->dropItem = kItem;
        c.kill(*enemy);
        std::set<const cObj*> items;
        bool faded = false;
        bool dying = false;
        ASSERT_TRUE(playUntil(
            [&] {
                for (const cObj* object : objArray) {
                    if (dynamic_cast<const cOmItem*>(object) && !before.contains(object)) {
                        items.insert(object);
                    }
                }
                if (!enemy) {
                    return true;
                }
                dying |= enemy->isIn(DD::Dying);
                faded |= enemy->alpha() < 1;
                return false;
            },
            900));
        EXPECT_TRUE(dying);
        EXPECT_TRUE(faded);
        EXPECT_EQ(items.size(), 1u) << "the death item";
        EXPECT_EQ(CoreSave.getKillEmNum(CoreSave.getGameLevel()), kills + 1);
    }
}

// One with the right to summon brings a helper of the room's first helper kind on his death, in his place; one that a
// room module marks for its event dies through the summoning death, under the parts camera, and summons too.
TEST_F(Em00Lifecycle, ASummonersDeathEntersAHelperInHisPlace) {
    struct Case {
        const char* who;
        void (cEm00::*mark)();
        bool summons;
        bool eventDeath;
    };
    const Case cases[] = {
        {"plain", nullptr, false, false},
        {"summoner", &cEm00::setDevilFlag, true, false},
        {"room event", &cEm00::setDevilEventFlag, true, true},
    };
    runInTask([] { g_EmdManager.loadWait(0x220, RoomHeap, true); });  // the room's helper
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        g_EmManage.ReleaseEmAll();
        play(4);
        CamManager.reset();
        const ObjRef<cEm00> enemy = place(0x201, 0x200, {2, 0, 5}, 0, kNoSetNo);
        ASSERT_TRUE(enemy);
        if (c.mark) {
            (enemy.get()->*c.mark)();
        }
        enemy->vital = 1;
        hit(*enemy, 7, 50);
        ObjRef<cEm00> helper;
        bool eventDeath = false;
        bool partsCamera = false;
        s32 helpers = 0;
        // In a task, as the game's frame is, since a helper's entry may wait for the disc.
        runInTask([&] {
            playUntil(
                [&] {
                    if (!helper && (helper = another(0x220, enemy.get())) && enemy) {
                        EXPECT_LT(std::hypot(helper->pos->x - enemy->pos->x, helper->pos->z - enemy->pos->z), 0.1f);
                    }
                    helpers = std::max<s32>(helpers, g_EmManage.activeCount - (enemy ? 1 : 0));
                    if (enemy && enemy->isIn(DD::SummonDeath)) {
                        eventDeath = true;
                        partsCamera |= CamManager.camClass == CamClass::Parts;
                    }
                    return !enemy;
                },
                900);
        });
        EXPECT_FALSE(enemy) << "he goes";
        EXPECT_EQ(static_cast<bool>(helper), c.summons);
        EXPECT_EQ(helpers, c.summons ? 1 : 0);
        EXPECT_EQ(eventDeath, c.eventDeath);
        EXPECT_EQ(partsCamera, c.eventDeath);
    }
}

// Released while he holds rocks and throwables, he breaks the rocks and drops the throwables as a death does; a
// second release finds nothing left to let go.
TEST_F(Em00Lifecycle, AReleaseBreaksHisRocksAndDropsHisThrowablesOnce) {
    const ObjRef<cEm00> enemy = place(0x201, 0x200);
    ASSERT_TRUE(enemy);
    enemy->kind = 0x20f;  // a thrower
    enemy->shotWait = 0;
    runInTask([&] {
        enemy->createThrowObj(0);
        enemy->createThrowObj(1);
    });
    const ObjRef<cOm60> left = enemy->throwObj[0];
    const ObjRef<cOm60> right = enemy->throwObj[1];
    ASSERT_TRUE(left && right);
    std::array<ObjRef<cOmWeapon>, 2> rocks;
    for (u32 i = 0; i < rocks.size(); ++i) {
        rocks[i] = weapon(0x3b8, *enemy->pos + cVec{0, 3, 0});
        ASSERT_TRUE(rocks[i]);
        enemy->rockObj[2 + 3 * i] = rocks[i].get();
    }
    const auto broken = [](const cOmWeapon* rock) {
        return rock && rock->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::Broken);
    };
    ASSERT_FALSE(broken(rocks[0].get()) || broken(rocks[1].get()));

    // Released, he stays in the object list for some frames more.
    cEm00* const released = enemy.get();
    g_EmManage.ReleaseEm(released);
    for (const auto& rock : rocks) {
        EXPECT_TRUE(broken(rock.get()));
    }
    EXPECT_TRUE(std::ranges::all_of(released->rockObj, [](const auto& slot) { return !slot; }));
    for (const ObjRef<cOm60>& bomb : {left, right}) {
        ASSERT_TRUE(bomb);
        EXPECT_EQ(bomb->bombHolder, nullptr);
    }
    EXPECT_FALSE(released->throwObj[0] || released->throwObj[1]);

    const cVec fall = left->bombVel;
    const StateByte rockStep = rocks[0]->step;
    released->Release();
    EXPECT_NEAR(kelVu0Length(left->bombVel - fall), 0, 1e-6f) << "not dropped again";
    EXPECT_EQ(rocks[0]->step, rockStep) << "not broken again";
    play(4);
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(left && right) << "the throwables outlive him";
}

}  // namespace
