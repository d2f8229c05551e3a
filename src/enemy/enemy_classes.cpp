#include "enemy/enemy_classes.h"

#include "enemy/bystander/ema2.h"
#include "enemy/bystander/ema5.h"
#include "enemy/cloth/em_cloth.h"
#include "enemy/creature/em30.h"
#include "enemy/creature/em32.h"
#include "enemy/creature/em3f.h"
#include "enemy/figure/emad.h"

// TODO: the riders (cEm63, cEm66, cEm6b, cEm6c) and the posed figure cEma6 have no rows until they are built.
ClassTable enemyClasses() {
    static const ClassRow rows[] = {
        {makeObject<cEm12>, kRoomHome, {0x212}},
        {makeObject<cEm30>, kRoomHome, {0x230}},
        {makeObject<cEm32>, kRoomHome, {{0x231, 0x232}}},
        {makeObject<cEm3f>, kRoomHome, {0x23f}},
        {makeObject<cEm53>, kRoomHome, {0x253}},
        {makeObject<cEm57>, kRoomHome, {0x257, 0x259}},
        {makeObject<cEm7a>, kRoomHome, {0x27a}},
        {makeObject<cEm7f>, kRoomHome, {0x27f}},
        {makeObject<cEma2>, kRoomHome, {{0x2a2, 0x2a4}, {0x2a7, 0x2a9}}},
        {makeObject<cEma5>, kRoomHome, {0x2a5}},
        {makeObject<cEmad>, kRoomHome, {0x2ad}},
    };
    return rows;
}

ClassTable enemyEventClasses() {
    static const ClassRow rows[] = {
        {makeObject<cEm12>, kRoomHome, {0x212}},
        {makeObject<cEm53>, kRoomHome, {0x253}},
        {makeObject<cEm57>, kRoomHome, {0x257, 0x628}},
    };
    return rows;
}
