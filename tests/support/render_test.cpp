/*
 * Draws single frames for tests. `beginFrame` flips the packet area and resets the draw layers,
 * the caller links what it wants seen, and `kickFrame` clears the buffers and sends the layers.
 * `drawFrame` joins these steps and reads the picture back.
 */
#include "support/render_test.h"

#include "core/system/screen.h"
#include "disc/sample/core_textures.h"
#include "render/camera/camera.h"
#include "render/mesh/mesh_packet.h"
#include "render/packet_area.h"
#include "render/screen/sprite_draw.h"
#include "render/texture/texture_slots.h"

void resetRendering(int threads) {
    resetGraphics(0, threads);
    SetScreenConstants(false);
    OtInit(Ot_work);
    VramLoadTexture(cVram_work, loadBlob(disc::shadowBundle()));
    lookAt({0, 0, 5}, {0, 0, 0});
    beginFrame();
}

void lookAt(const cVec& eye, const cVec& target) {
    pCamWork->position = eye;
    pCamWork->target = target;
    pCamWork->rotation = pCamWork->calcRotation(eye, target);
    // Comes last, once position, target and rotation are all in place.
    pCamWork->update();
}

void beginFrame() {
    ++Sys.frameCount;
    GpPacketFlip();
    OtReset(Ot_work);
    VramDebugDisp(cVram_work);
    Trans_Clipmatrix_set();
    ScrDraw->drawInit();
}

void kickFrame() {
    clearDrawing(Sys.bgColor);
    OtKick(Ot_work);
}

Picture drawFrame(const std::function<void()>& link) {
    beginFrame();
    link();
    kickFrame();
    return drawnPicture();
}

u32 colorAt(const Picture& picture, const cVec& point) {
    const cVec at = pCamWork->getScreenPos(point);
    const int x = base::toInt(at.x + 0.5f);
    const int y = base::toInt(at.y + 0.5f);
    // A point behind the camera can still land on coordinates inside the picture, so depth is
    // tested as well. The test is marked as failed and goes on with 0, and no pixel outside the
    // picture is read.
    if (at.z <= 0 || x < 0 || x >= picture.width || y < 0 || y >= picture.height) {
        ADD_FAILURE() << "(" << point.x << ", " << point.y << ", " << point.z << ") is out of view";
        return 0;
    }
    return picture.at(x, y);
}
