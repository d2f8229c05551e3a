/*
 * Pairs enemy classes with the object ids that create them. One table serves ordinary creation,
 * the other holds the smaller set for scene scripts; both give rows made of a maker function,
 * `kRoomHome` and a list of ids. In that list an inner pair is a range, and a bare number is a
 * single id.
 */
#include "enemy/enemy_classes.h"

#include "enemy/bystander/ema2.h"
#include "enemy/bystander/ema5.h"
#include "enemy/cloth/em_cloth.h"
#include "enemy/creature/em30.h"
#include "enemy/creature/em32.h"
#include "enemy/creature/em3f.h"
#include "enemy/em00/em00.h"
#include "enemy/figure/ema6.h"
#include "enemy/figure/emad.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"

ClassTable enemyClasses() {
    // Static, so the rows outlive the call and the returned table may refer to them. {0x257,
    // 0x259} names two ids, not a range: 0x258 between them belongs to the `cEm00` row.
    static const ClassRow rows[] = {
        {makeObject<cEm00>, kRoomHome, {{0x200, 0x211}, {0x213, 0x218}, {0x21a, 0x220}, {0x223, 0x225}, {0x23a, 0x23b},
                                        {0x240, 0x244}, {0x246, 0x247}, 0x24f,          0x252,          0x256,
                                        0x258,          0x25a,          0x260,          0x264,          0x265,
                                        0x26a,          0x270,          {0x275, 0x276}, {0x278, 0x279}, 0x27e}},
        {makeObject<cEm12>, kRoomHome, {0x212}},
        {makeObject<cEm30>, kRoomHome, {0x230}},
        {makeObject<cEm32>, kRoomHome, {{0x231, 0x232}}},
        {makeObject<cEm3f>, kRoomHome, {0x23f}},
        {makeObject<cEm53>, kRoomHome, {0x253}},
        {makeObject<cEm57>, kRoomHome, {0x257, 0x259}},
        {makeObject<cEm63>, kRoomHome, {0x263}},
        {makeObject<cEm66>, kRoomHome, {0x266}},
        {makeObject<cEm6b>, kRoomHome, {0x26b}},
        {makeObject<cEm6c>, kRoomHome, {0x26c}},
        {makeObject<cEm7a>, kRoomHome, {0x27a}},
        {makeObject<cEm7f>, kRoomHome, {0x27f}},
        {makeObject<cEma2>, kRoomHome, {{0x2a2, 0x2a4}, {0x2a7, 0x2a9}}},
        {makeObject<cEma5>, kRoomHome, {0x2a5}},
        {makeObject<cEma6>, kRoomHome, {0x2a6}},
        {makeObject<cEmad>, kRoomHome, {0x2ad}},
    };
    return rows;
}

ClassTable enemyEventClasses() {
    // Here `cEm57` answers to 0x628 but not to 0x259, which only the table above gives it.
    static const ClassRow rows[] = {
        {makeObject<cEm12>, kRoomHome, {0x212}},
        {makeObject<cEm53>, kRoomHome, {0x253}},
        {makeObject<cEm57>, kRoomHome, {0x257, 0x628}},
    };
    return rows;
}
