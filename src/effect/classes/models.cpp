/*
 * Gives particles a model for a body, and keeps that model in step with them. A set-up creates the
 * object from the resource table, may then give it an effect, a blend and a motion, and ends by
 * starting it. From then on the particle moves first in each update and its model copies the
 * result, so the particle's own placement is what counts. An ended particle may already have given
 * up its object, which is why the updates test for it.
 */
#include "effect/classes/models.h"

#include "core/objects/object_manager.h"
#include "core/random.h"
#include "effect/classes/texture_motion.h"
#include "effect/core/esp_pool.h"
#include "effect/draw/esp_packet.h"
#include "effect/esp_sys.h"
#include "object/model/mesh.h"
#include "object/motion/motion_format.h"
#include "object/placed/obj_test_set.h"

namespace {

constexpr eObjId kModelObjId = 0x500;

// A model's `blendId` counts in this table.
constexpr EspBlend kModelBlends[] = {EspBlend::Mix,      EspBlend::Add,      EspBlend::Invert,
                                     EspBlend::Contrast, EspBlend::AddFull,  EspBlend::Difference,
                                     EspBlend::Over,     EspBlend::Subtract, EspBlend::SubtractBehind};

// No pixel passes, and those that fail write their colour only.
constexpr gs::Test kWithoutDepthWrites{
    .alpha = gs::AlphaTest::Never, .reference = 1, .onFail = gs::AlphaFail::FrameOnly, .depth = gs::DepthTest::GEqual};

// Returns false so that a set-up can report and fail in one statement.
bool fail(const espBase& esp, const char* what) {
    esp.errors().print("esp%02d: %s", esp.classId, what);
    return false;
}

}  // namespace

bool EspModel::create(espBase& esp, s32 resource, Bytes textures) {
    // The class that poses its model itself neither initialises it nor tells the first two failures apart.
    const bool posed = esp.classId == eEspId::MotionModel;
    Bytes data;
    Bytes ownTextures;
    if (!EspResTable.getResource(resource, &data, &ownTextures)) {
        esp.errors().print(posed ? "esp%02d: model create failed." : "esp%02d: model[%d] data not found.", esp.classId,
                           resource);
        return false;
    }
    // Remembers which block the model came from, before anything can fail further on.
    esp.blocks.model = EspResTable.typeOf(resource);
    // An object of another class also gives null here, and counts as a failed creation.
    object_ = dynamic_cast<cObjTestSet*>(CreateObj(kModelObjId));
    if (!object_) {
        return fail(esp, "model create failed.");
    }
    if (!posed && !object_->Initialize()) {
        release();
        return fail(esp, "model initial failed.");
    }
    // Textures passed in take precedence over those stored with the model.
    if (!object_->setupModel(data, textures ? textures : ownTextures)) {
        release();
        return fail(esp, "model setup failed.");
    }
    return true;
}

void EspModel::release() {
    // The member is emptied before the object is released. This runs from both `forgetData` and
    // the destructor, so it is also reached with no object left.
    ReleaseObj(std::exchange(object_, nullptr));
}

void EspModel::attachEffect(const espBase& esp, u8 variant, f32 size) const {
    if (variant != 0) {
        tagEFF_PARAM request;
        request.size = size;
        // The new effect takes over the group flags of the particle's origin, and has the model,
        // not the particle's owner, as its object.
        request.flags = esp.origin.groupFlags;
        request.variant = variant;
        SetEffect(esp.origin.dataType, esp.origin.effectId, object_, &request);
    }
}

bool EspModel::takeLook(const espBase& esp) const {
    const u8 id = base::toNumber(esp.blendId);
    // The id comes from data, so it is checked before it is used as an index. The model is hidden
    // as well, because it exists already when the set-up fails.
    if (id >= std::size(kModelBlends)) {
        esp.errors().print("ESP_ID[%d] : blendID[%d] invalid.", esp.classId, id);
        object_->objFlag.set(ObjFlag::Hidden);
        return false;
    }
    for (const u32 parity : {0, 1}) {
        object_->setMeshAlphaReg(BlendRegister(kModelBlends[id]), parity);
    }
    // Without a late slot the object keeps the layer and priority it was created with.
    if (const std::optional<EspSlot> late = LateSlotOf(esp)) {
        object_->otLayer = late->layer;
        object_->depthPriority = static_cast<s16>(late->priority);
    }
    return true;
}

void EspModel::takeMotion(const espBase& esp, s32 resource, s8 number) const {
    // Motion 1 is entry 0. A motion that is not found is reported, but the set-up goes on without
    // it.
    if (number != 0 && !EspResTable.getResourceSub(resource, number - 1, &object_->ownMotion)) {
        fail(esp, "motion setup failed.");
    }
}

void EspModel::start(espBase& esp) const {
    // Cleared before the placing, which reads the particle's rotation.
    esp.flags.clear(EspFlag::FaceY);
    place(esp);
    // For a model, this flag has the opposite sense.
    if (esp.record->spawnFlags.has(SpawnFlag::WritesDepth)) {
        object_->setMeshTestReg(kWithoutDepthWrites);
    }
    object_->objFlag2.set(ObjFlag2::OwnLights);
    // Comes last, so that the object's first move already sees its placement, depth test and
    // lights.
    object_->move();
}

void EspModel::place(espBase& esp) const {
    const cVec scale = esp.getLocalScale();
    object_->pos->setXYZ(esp.getWorldTranslation());
    // Depth takes the scale of the width: (2, 3, 5) becomes (2, 3, 2). It is stored in the
    // particle before the world scale or rotation is used any further.
    esp.setLocalScale({scale.x, scale.y, scale.x});
    object_->scale.setXYZ(esp.getLocalScale());
    object_->rot.setXYZ(esp.getWorldRotation());
    object_->color = esp.color;
}

void EspModel::follow(espBase& esp) const {
    if (!object_) {
        return;
    }
    if (IsEspAlive(&esp)) {
        place(esp);
        // `place` has just written the colour afresh, so the fade is applied once and does not
        // build up from update to update.
        object_->alpha() *= esp.orderedFade();
    } else {
        object_->objFlag.set(ObjFlag::Hidden);
    }
}

void EspModel::followOwner(const espBase& esp) const {
    if (const cObj* owner = esp.origin.owner; owner && object_) {
        for (const ObjFlag flag : {ObjFlag::Hidden, ObjFlag::Suspended}) {
            // Copies the flags both ways, so the model shows again when its owner does. Without an
            // owner they are left alone.
            object_->objFlag.set(flag, owner->objFlag.has(flag));
        }
    }
}

// ---- Bouncing model

bool esp04::setup(const tagEFF_PARAM& param) {
    resourceNumber = record->texIndex;
    // The model is created only if the bouncing particle could be set up.
    if (!esp02::setup(param) || !model.create(*this, resourceNumber)) {
        return false;
    }
    model.start(*this);
    return true;
}

void esp04::update() {
    // Bounces first, so that the model gets this update's position.
    esp02::update();
    model.follow(*this);
}

// ---- Scrolling model

bool esp20::setup(const tagEFF_PARAM& param) {
    constexpr s8 kTypeCount = 3;
    constexpr s16 kFarDistance = 6000;
    const auto look = params<ScrollingModelParams>();
    if (look.modelType >= kTypeCount) {
        return fail(*this, "TYPE invalid.");
    }
    // Of the types 0 to 2, only 1 takes its textures from the effect. They are looked up before
    // the model is created, so a missing one leaves no object behind.
    const bool takesTexture = (look.modelType & 1) != 0;
    const Bytes textures = takesTexture ? EspSys.getEffT32Addr(blocks.texture, look.effectTexNo) : Bytes();
    if (takesTexture && !textures) {
        return fail(*this, "EFF_TEX setup failed.");
    }
    resourceNo = record->texIndex;
    if (!model.create(*this, resourceNo, textures)) {
        return false;
    }
    model.attachEffect(*this, look.subVariant, param.size);
    if (look.depthBias != 0) {
        model->depthBias = look.depthBias;
    }
    if (look.far != 0) {
        model->objFlag.set(ObjFlag::NeverClipped);
        model->drawDistance = kFarDistance;
    }
    if (!model.takeLook(*this)) {
        return false;
    }
    model.takeMotion(*this, resourceNo, look.motionNo);
    // 100 is half a turn, so 50 is a quarter.
    uvAngle = look.angle * (kPi / 100);
    // Plain scrolling does without the matrix; any scale, angle or spin needs it.
    uvMatrixOn = look.uvScaleU != 0 || look.uvScaleV != 0 || look.angle != 0 || look.uvSpin != 0;
    if (uvMatrixOn) {
        model->setDrawTypeFromMesh();
    }
    model.start(*this);
    return true;
}

void esp20::update() {
    if (!model) {
        espEnd();
        return;
    }
    espBase::update();
    model.follow(*this);
    // The particle is tested first, since its update may have ended it and released the model.
    if (IsEspAlive(this) && model->firstMesh) {
        moveTextures();
    }
}

void esp20::moveTextures() {
    const auto look = params<ScrollingModelParams>();
    // The wobble is added to the scroll already reached, so it changes the speed of the scrolling
    // and not the position directly. U follows a sine and V a cosine, so equal steps trace a curve
    // instead of a line.
    const f32 wobbleU = StepWave(kelVu0Sin, wobblePhaseU, look.wobbleAmpU, look.wobbleStepU).value_or(0);
    const f32 wobbleV = StepWave(kelVu0Cos, wobblePhaseV, look.wobbleAmpV, look.wobbleStepV).value_or(0);
    // The first mesh holds the running offset for the whole model; the loop below writes it to all
    // the others. A `scrollU` of 5 moves it by 0.05 an update.
    const f32 u = WrapScroll(model->firstMesh->scrollU + look.scrollU * 0.01f + wobbleU);
    const f32 v = WrapScroll(model->firstMesh->scrollV + look.scrollV * 0.01f + wobbleV);
    // Computed once and not per mesh, because the call also advances the angle.
    const cMatrix uvMatrix = uvMatrixOn ? stepUvMatrix(u, v) : cMatrix();
    for (MESH_WORK& mesh : model->meshes()) {
        mesh.scrollU = u;
        mesh.scrollV = v;
        if (uvMatrixOn) {
            SetMeshUvMatrix(mesh, uvMatrix);
        }
    }
}

cMatrix esp20::stepUvMatrix(f32 u, f32 v) {
    const auto look = params<ScrollingModelParams>();
    cMatrix matrix;
    // In tenths around 1: a parameter of 5 scales by 1.5, and 0 leaves the size alone.
    MtxInitScale2D(matrix, 1 + look.uvScaleU * 0.1f, 1 + look.uvScaleV * 0.1f);
    if (uvAngle != 0 || look.uvSpin != 0) {
        uvAngle = Adjust_theta(uvAngle + look.uvSpin * 0.005f);
        cMatrix toPivot;
        cMatrix turn;
        cMatrix back;
        MtxInitTrans2D(toPivot, -0.5f, 0.5f);
        MtxInitRot2D(turn, uvAngle);
        MtxInitTrans2D(back, 0.5f, -0.5f);
        // Vectors multiply from the left, so the turn about (0.5, -0.5) comes first and the scale
        // after it.
        matrix = toPivot * turn * back * matrix;
    }
    // The scroll is added to the finished matrix, so it is neither turned nor scaled.
    matrix[2] += {u, v, 0};
    return matrix;
}

// ---- Model with a motion

bool esp25::setup(const tagEFF_PARAM& param) {
    const auto play = params<MotionModelParams>();
    resourceNo = record->texIndex;
    if (!model.create(*this, resourceNo)) {
        return false;
    }
    model.attachEffect(*this, play.subVariant, param.size);
    if (!model.takeLook(*this)) {
        return false;
    }
    model.takeMotion(*this, resourceNo, play.motionNo);
    // The object must not play the motion on its own, as `pose` picks the frame.
    model->motionStopped = play.motionNo != 0;

    // At least 1, since the speeds and the start are divided by it.
    const f32 frames = std::max<f32>(model->ownMotion.read<MTB3_HEADER>().frameCount, 1);
    lastFrame = frames - 1;
    // Converts frames to a share of the motion. With 40 frames a speed of 2 becomes 0.05 an
    // update, and position 0.5 shows frame 39 * 0.5 = 19.5.
    motionSpeed = (play.speed + play.extraSpeed) / frames;
    motionAccel = (play.accel + play.extraAccel) * 0.1f / frames;
    motionPos = (play.startFrame + play.startRandom * fRandSeed1_1(seed)) / frames;
    pose();
    model.start(*this);
    return true;
}

void esp25::update() {
    espBase::update();
    // The position moves by the old speed; the acceleration takes effect an update later.
    motionPos += motionSpeed;
    motionSpeed += motionAccel;
    if (model) {
        pose();
    }
    model.follow(*this);
}

void esp25::pose() {
    // The motion does not repeat: it stops at its last frame, or at its first when running
    // backwards. The limited value is kept, so a reversed speed takes effect at once.
    motionPos = base::clamp(motionPos, 0, 1);
    setMotionInfo(&*model, model->ownMotion, {}, 0, 0, lastFrame * motionPos);
    moveMotion(&*model);
}
