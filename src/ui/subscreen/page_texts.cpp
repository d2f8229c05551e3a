/*
 * Scales and shifts a list's scroll bar: six rows of ten at top 2 give scale 0.6 and half of the
 * free travel.
 */
#include "ui/subscreen/page_texts.h"

#include "base/float_math.h"

void PlaceScrollBar(cIDWork& bar, s32 rows, s32 count, s32 top) {
    if (count <= rows) {
        bar.scaleY = 1;
        bar.localY = bar.param->y;
        return;
    }
    bar.scaleY = base::divide(static_cast<f32>(rows), static_cast<f32>(count));
    const f32 travel = base::divide(static_cast<f32>(top), static_cast<f32>(count - rows));
    bar.localY = bar.param->y + bar.sizeY * (1 - bar.scaleY) * travel;
}
