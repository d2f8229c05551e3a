/*
 * Builds the table that ties object ids to the functions that create the scenery objects. Each row
 * pairs an instance of makeObject with kObjectHome and one or two ids, and the whole array is
 * handed out as a ClassTable. The list is plain data: no id is looked up and no object is created
 * here. Because a row names its class as a template argument, the class has to be declared by one
 * of the headers above, so a class from a new header needs both an include and a row.
 */
#include "roomobj/scenery/scenery_classes.h"

#include "roomobj/scenery/arm_hands.h"
#include "roomobj/scenery/breakables.h"
#include "roomobj/scenery/cloth_curtain.h"
#include "roomobj/scenery/crusher.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/fire_spitter.h"
#include "roomobj/scenery/fused_bomb.h"
#include "roomobj/scenery/guarded_gate.h"
#include "roomobj/scenery/hazards.h"
#include "roomobj/scenery/lift.h"
#include "roomobj/scenery/minor_props.h"
#include "roomobj/scenery/om71.h"
#include "roomobj/scenery/reward_pot.h"
#include "roomobj/scenery/shot.h"
#include "roomobj/scenery/structures.h"
#include "roomobj/scenery/swing_door.h"
#include "roomobj/scenery/thin_members.h"
#include "roomobj/scenery/top.h"
#include "roomobj/scenery/treasure_box.h"
#include "roomobj/scenery/tutorial_marker.h"

// Gives the same rows on every call, as nothing here depends on state. Ids follow the class names:
// the two hex digits after cOm are added to 0x300, so cOm07 gets 0x307 and cOmbe gets 0x3be, which
// has to stay equal to OmId::Shot in shot.h. Two classes also carry ids outside that pattern:
// cOm60 lists 0x364 as well, and cOm52 has a second row with 0x3a6 and 0x3a7.
ClassTable sceneryClasses() {
    // The array is static so that it outlives the call: a ClassTable that refers to the rows would
    // dangle if they lived on the stack. The rows are not sorted by id, as 0x307 comes first and
    // 0x300 ninth, so a reader of the table cannot count on ascending order or use the id minus
    // 0x300 as an index. The ids have gaps too: 0x314 is followed by 0x317, and 0x321 has no row.
    static const ClassRow rows[] = {
        {makeObject<cOm07>, kObjectHome, {0x307}},        {makeObject<cOm1f>, kObjectHome, {0x31f}},
        {makeObject<cOm11>, kObjectHome, {0x311}},        {makeObject<cOm22>, kObjectHome, {0x322}},
        {makeObject<cOm23>, kObjectHome, {0x323}},        {makeObject<cOm2d>, kObjectHome, {0x32d}},
        {makeObject<cOm46>, kObjectHome, {0x346}},        {makeObject<cOm47>, kObjectHome, {0x347}},
        {makeObject<cOm00>, kObjectHome, {0x300}},        {makeObject<cOm01>, kObjectHome, {0x301}},
        {makeObject<cOm02>, kObjectHome, {0x302}},        {makeObject<cOm03>, kObjectHome, {0x303}},
        {makeObject<cOm04>, kObjectHome, {0x304}},        {makeObject<cOm05>, kObjectHome, {0x305}},
        {makeObject<cOm06>, kObjectHome, {0x306}},        {makeObject<cOm08>, kObjectHome, {0x308}},
        {makeObject<cOm09>, kObjectHome, {0x309}},        {makeObject<cOm0a>, kObjectHome, {0x30a}},
        {makeObject<cOm0b>, kObjectHome, {0x30b}},        {makeObject<cOm0c>, kObjectHome, {0x30c}},
        {makeObject<cOm0d>, kObjectHome, {0x30d}},        {makeObject<cOm0e>, kObjectHome, {0x30e}},
        {makeObject<cOm0f>, kObjectHome, {0x30f}},        {makeObject<cOm10>, kObjectHome, {0x310}},
        {makeObject<cOm12>, kObjectHome, {0x312}},        {makeObject<cOm13>, kObjectHome, {0x313}},
        {makeObject<cOm14>, kObjectHome, {0x314}},        {makeObject<cOm17>, kObjectHome, {0x317}},
        {makeObject<cOm18>, kObjectHome, {0x318}},        {makeObject<cOm19>, kObjectHome, {0x319}},
        {makeObject<cOm1a>, kObjectHome, {0x31a}},        {makeObject<cOm1b>, kObjectHome, {0x31b}},
        {makeObject<cOm1c>, kObjectHome, {0x31c}},        {makeObject<cOm1d>, kObjectHome, {0x31d}},
        {makeObject<cOm1e>, kObjectHome, {0x31e}},        {makeObject<cOm20>, kObjectHome, {0x320}},
        {makeObject<cOm24>, kObjectHome, {0x324}},        {makeObject<cOm25>, kObjectHome, {0x325}},
        {makeObject<cOm26>, kObjectHome, {0x326}},        {makeObject<cOm27>, kObjectHome, {0x327}},
        {makeObject<cOm28>, kObjectHome, {0x328}},        {makeObject<cOm29>, kObjectHome, {0x329}},
        {makeObject<cOm2a>, kObjectHome, {0x32a}},        {makeObject<cOm2b>, kObjectHome, {0x32b}},
        {makeObject<cOm2c>, kObjectHome, {0x32c}},        {makeObject<cOm2e>, kObjectHome, {0x32e}},
        {makeObject<cOm2f>, kObjectHome, {0x32f}},        {makeObject<cOm30>, kObjectHome, {0x330}},
        {makeObject<cOm31>, kObjectHome, {0x331}},        {makeObject<cOm32>, kObjectHome, {0x332}},
        {makeObject<cOm33>, kObjectHome, {0x333}},        {makeObject<cOm34>, kObjectHome, {0x334}},
        {makeObject<cOm35>, kObjectHome, {0x335}},        {makeObject<cOm36>, kObjectHome, {0x336}},
        {makeObject<cOm37>, kObjectHome, {0x337}},        {makeObject<cOm38>, kObjectHome, {0x338}},
        {makeObject<cOm39>, kObjectHome, {0x339}},        {makeObject<cOm3a>, kObjectHome, {0x33a}},
        {makeObject<cOm3b>, kObjectHome, {0x33b}},        {makeObject<cOm3c>, kObjectHome, {0x33c}},
        {makeObject<cOm3d>, kObjectHome, {0x33d}},        {makeObject<cOm3e>, kObjectHome, {0x33e}},
        {makeObject<cOm3f>, kObjectHome, {0x33f}},        {makeObject<cOm40>, kObjectHome, {0x340}},
        {makeObject<cOm41>, kObjectHome, {0x341}},        {makeObject<cOm42>, kObjectHome, {0x342}},
        {makeObject<cOm43>, kObjectHome, {0x343}},        {makeObject<cOm44>, kObjectHome, {0x344}},
        {makeObject<cOm45>, kObjectHome, {0x345}},        {makeObject<cOm48>, kObjectHome, {0x348}},
        {makeObject<cOm49>, kObjectHome, {0x349}},        {makeObject<cOmbb>, kObjectHome, {0x3bb}},
        {makeObject<cOmbe>, kObjectHome, {0x3be}},        {makeObject<cOm71>, kObjectHome, {0x371}},
        {makeObject<cOme9>, kObjectHome, {0x3e9}},        {makeObject<cOmea>, kObjectHome, {0x3ea}},
        {makeObject<cOm4f>, kObjectHome, {0x34f}},        {makeObject<cOm51>, kObjectHome, {0x351}},
        {makeObject<cOm53>, kObjectHome, {0x353}},        {makeObject<cOm54>, kObjectHome, {0x354}},
        {makeObject<cOm5f>, kObjectHome, {0x35f}},        {makeObject<cOmeb>, kObjectHome, {0x3eb}},
        {makeObject<cOm5a>, kObjectHome, {0x35a}},        {makeObject<cOm60>, kObjectHome, {0x360, 0x364}},
        {makeObject<cOmb2>, kObjectHome, {0x3b2}},        {makeObject<cOmb3>, kObjectHome, {0x3b3}},
        {makeObject<cOmb5>, kObjectHome, {0x3b5}},        {makeObject<cOmb6>, kObjectHome, {0x3b6}},
        {makeObject<cOm59>, kObjectHome, {0x359}},        {makeObject<cOm5c>, kObjectHome, {0x35c}},
        {makeObject<cOm50>, kObjectHome, {0x350}},        {makeObject<cOm5d>, kObjectHome, {0x35d}},
        {makeObject<cOmbd>, kObjectHome, {0x3bd}},        {makeObject<cOm57>, kObjectHome, {0x357}},
        {makeObject<cOm52>, kObjectHome, {0x352, 0x352}}, {makeObject<cOm52>, kObjectHome, {0x3a6, 0x3a7}},
        {makeObject<cOm55>, kObjectHome, {0x355}},        {makeObject<cOm56>, kObjectHome, {0x356}},
        {makeObject<cOm58>, kObjectHome, {0x358}},        {makeObject<cOm5e>, kObjectHome, {0x35e}},
        {makeObject<cOm81>, kObjectHome, {0x381}},        {makeObject<cOmb0>, kObjectHome, {0x3b0}},
        {makeObject<cOmbf>, kObjectHome, {0x3bf}},
    };
    // The array turns into a ClassTable here without a row count or an end marker written by hand,
    // so adding a row needs no second edit in this function.
    return rows;
}
