// The volumes that attack and are attacked. A shape lives inside a `cCollisionUnit` and follows a matrix of its owner,
// displaced by an offset; on `ZeroMat` the offset is its place in the world. Local y is up.
#pragma once

#include <array>

#include "object/math/matrix.h"

enum class ShapeType : s32 { Sphere, Capsule, Cylinder, Box, Rectbox, Line, Point };

// Corner i lies at +x when bit 0 of i is set, at +z with bit 1, and on top with bit 2.
using BoxCorners = std::array<cVec, 8>;

struct ShapePlacement {
    const cMatrix* matrix = &ZeroMat;  // must outlive the shape
    cVec offsetPos;
    cVec offsetRot;
};

class cCollisionShape {
public:
    cCollisionShape(const cCollisionShape&) = delete;

    // A shape ignores the measures that it does not have.
    virtual f32 getRadius() const { return 0; }
    virtual void setRadius(f32) {}
    virtual f32 getHeight() const { return 0; }
    virtual void setHeight(f32) {}
    virtual cVec getSize() const { return ZeroVec; }
    virtual void setSize(const cVec&) {}

    void setOffsetPos(const cVec& offset);
    void setOffsetRot(const cVec& angles);

    // Once a frame, after the owner's matrices.
    virtual void update();

    ShapeType type() const { return type_; }
    const cMatrix& matrix() const { return *matrix_; }
    const cVec& position() const { return (*matrix_)[3]; }
    // The sphere that encloses the shape.
    virtual const cVec& getCentre() const { return position(); }
    f32 boundRadius() const { return boundRadius_; }

protected:
    cCollisionShape(ShapeType type, const ShapePlacement& placement);
    ~cCollisionShape() = default;

    virtual void calcBound() = 0;

    f32 boundRadius_ = 0;

private:
    void updateOffset();

    ShapeType type_;
    ShapePlacement placement_;
    cMatrix offsetMatrix_;
    cMatrix worldMatrix_;
    const cMatrix* matrix_ = nullptr;  // the owner's, or one of the two above
};

class cCollisionShapeSphere final : public cCollisionShape {
public:
    cCollisionShapeSphere(const ShapePlacement& placement, f32 radius);
    f32 getRadius() const override { return radius_; }
    void setRadius(f32 radius) override;

private:
    void calcBound() override { boundRadius_ = radius_; }

    f32 radius_ = 0;
};

// Stands on its origin; the length includes both caps.
class cCollisionShapeCapsule final : public cCollisionShape {
public:
    cCollisionShapeCapsule(const ShapePlacement& placement, f32 length, f32 radius);
    f32 getRadius() const override { return radius_; }
    void setRadius(f32 radius) override;
    f32 getHeight() const override { return length_; }
    void setHeight(f32 length) override;

private:
    void calcBound() override { boundRadius_ = length_; }

    f32 length_ = 0;
    f32 radius_ = 0;
};

// Stands on its origin. It is tested with rounded ends, which reach one radius beyond its height.
class cCollisionShapeCylinder final : public cCollisionShape {
public:
    cCollisionShapeCylinder(const ShapePlacement& placement, f32 height, f32 radius);
    f32 getRadius() const override { return radius_; }
    void setRadius(f32 radius) override;
    f32 getHeight() const override { return height_; }
    void setHeight(f32 height) override;

private:
    void calcBound() override { boundRadius_ = height_ + radius_; }

    f32 height_ = 0;
    f32 radius_ = 0;
};

class cCollisionShapeBox final : public cCollisionShape {
public:
    cCollisionShapeBox(const ShapePlacement& placement, const BoxCorners& corners);
    const BoxCorners& corners() const { return corners_; }

private:
    void calcBound() override;

    BoxCorners corners_;
};

// An upright box with the middle of its base on the origin.
class cCollisionShapeRectbox final : public cCollisionShape {
public:
    cCollisionShapeRectbox(const ShapePlacement& placement, const cVec& size);
    f32 getHeight() const override { return size_.y; }
    void setHeight(f32 height) override { setSize({size_.x, height, size_.z}); }
    cVec getSize() const override { return size_; }
    void setSize(const cVec& size) override;
    const cVec& getCentre() const override { return centre_; }
    void update() override;

private:
    void calcBound() override { boundRadius_ = kelVu0Length(size_ * 0.5f); }

    cVec size_;
    cVec centre_;
};

class cCollisionShapeLine final : public cCollisionShape {
public:
    cCollisionShapeLine(const ShapePlacement& placement, const cVec& end);
    const cVec& end() const { return end_; }

private:
    void calcBound() override { boundRadius_ = kelVu0Length(end_); }

    cVec end_;
};

class cCollisionShapePoint final : public cCollisionShape {
public:
    explicit cCollisionShapePoint(const ShapePlacement& placement) : cCollisionShape(ShapeType::Point, placement) {}

private:
    void calcBound() override { boundRadius_ = 0; }
};
