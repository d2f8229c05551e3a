/*
 * Keeps each shape's matrix and bounding radius in step with its placement and measures.
 * updateOffset chooses which matrix the shape reads, and update() recomputes that matrix where it
 * depends on both owner and offset. Setters of measures renew the bound at once, but a moved
 * offset on an owner's matrix shows only after the next update().
 */
#include "collision/shape/shape.h"

// calcBound cannot be called from here, as the derived part does not exist yet; the derived
// constructors see to it.
cCollisionShape::cCollisionShape(ShapeType type, const ShapePlacement& placement) : type_(type), placement_(placement) {
    updateOffset();
}

void cCollisionShape::setOffsetPos(const cVec& offset) {
    placement_.offsetPos.setXYZ(offset);
    updateOffset();
}

void cCollisionShape::setOffsetRot(const cVec& angles) {
    placement_.offsetRot.setXYZ(angles);
    updateOffset();
}

// Only a shape that is both attached and displaced costs a matrix product each frame.
void cCollisionShape::updateOffset() {
    if (kelVu0LengthSq(placement_.offsetPos) == 0 && kelVu0LengthSq(placement_.offsetRot) == 0) {
        matrix_ = placement_.matrix;
    } else {
        // ZeroMat is recognised by its address, not by its contents. Since `matrix_` may point
        // into the shape itself, a shape must not be copied.
        matrix_ = placement_.matrix == &ZeroMat ? &offsetMatrix_ : &worldMatrix_;
    }
    MtxInitRotVec(offsetMatrix_, placement_.offsetRot);
    MtxSetTransVec(offsetMatrix_, placement_.offsetPos);
}

void cCollisionShape::update() {
    if (matrix_ == &worldMatrix_) {
        MtxMultiply(worldMatrix_, *placement_.matrix, offsetMatrix_);
    }
}

cCollisionShapeSphere::cCollisionShapeSphere(const ShapePlacement& placement, f32 radius)
    : cCollisionShape(ShapeType::Sphere, placement) {
    setRadius(radius);
}

void cCollisionShapeSphere::setRadius(f32 radius) {
    radius_ = radius;
    calcBound();
}

cCollisionShapeCapsule::cCollisionShapeCapsule(const ShapePlacement& placement, f32 length, f32 radius)
    : cCollisionShape(ShapeType::Capsule, placement), length_(length) {
    setRadius(radius);
}

void cCollisionShapeCapsule::setRadius(f32 radius) {
    // Length 2 allows a radius of at most 1; more would turn the inner segment upside down.
    radius_ = std::min(radius, length_ / 2);
    calcBound();
}

void cCollisionShapeCapsule::setHeight(f32 length) {
    length_ = length;
    // Limits the radius again. One that was cut down by a short length does not grow back with a
    // longer one.
    setRadius(radius_);
}

cCollisionShapeCylinder::cCollisionShapeCylinder(const ShapePlacement& placement, f32 height, f32 radius)
    : cCollisionShape(ShapeType::Cylinder, placement), height_(height) {
    setRadius(radius);
}

void cCollisionShapeCylinder::setRadius(f32 radius) {
    radius_ = radius;
    calcBound();
}

void cCollisionShapeCylinder::setHeight(f32 height) {
    height_ = height;
    calcBound();
}

cCollisionShapeBox::cCollisionShapeBox(const ShapePlacement& placement, const BoxCorners& corners)
    : cCollisionShape(ShapeType::Box, placement), corners_(corners) {
    calcBound();
}

void cCollisionShapeBox::calcBound() {
    boundRadius_ = 0;
    for (const cVec& corner : corners_) {
        // Measured from the origin, because that is where getCentre puts the bounding sphere.
        boundRadius_ = std::max(boundRadius_, kelVu0Length(corner));
    }
}

cCollisionShapeRectbox::cCollisionShapeRectbox(const ShapePlacement& placement, const cVec& size)
    : cCollisionShape(ShapeType::Rectbox, placement) {
    setSize(size);
}

void cCollisionShapeRectbox::setSize(const cVec& size) {
    size_.setXYZ(size);
    calcBound();
}

void cCollisionShapeRectbox::update() {
    // Must come first, since matrix() may be the world matrix that this call renews.
    cCollisionShape::update();
    centre_ = cVec{0, size_.y / 2, 0} * matrix();
}

cCollisionShapeLine::cCollisionShapeLine(const ShapePlacement& placement, const cVec& end)
    : cCollisionShape(ShapeType::Line, placement), end_(end) {
    calcBound();
}
