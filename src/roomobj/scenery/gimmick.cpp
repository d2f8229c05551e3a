#include "roomobj/scenery/gimmick.h"

#include "enemy/em_manage.h"

f32 GimmickRate() {
    return g_EmManage.GetSpeedRate();
}
