// `cNode`: a transform in a tree, with matrices that are rebuilt only when somebody asks for them. Particles are the
// children of their emitter. A node owns nothing; whoever ends one unlinks it first.
#pragma once

#include <utility>

#include "object/math/matrix.h"

class cNode {
public:
    explicit cNode(cNode* newParent = nullptr) {
        if (newParent) {
            setParent(newParent);
        }
    }
    cNode(const cNode&) = delete;
    cNode& operator=(const cNode&) = delete;
    virtual ~cNode() = default;

    // A node that has a parent refuses another, and answers the one it has. With null it leaves its parent and stays
    // where it is in the world.
    cNode* setParent(cNode* newParent);
    // Leaves the parent and keeps the local values.
    void detach();
    // Hands every child over, then detaches.
    void releaseChildren(cNode* newParent);

    cNode* getParent() const { return parent; }
    bool hasChildren() const { return firstChild != nullptr; }
    s32 getChildNum() const;
    // Null past the last.
    cNode* getChild(s32 index) const;

    const cVec& getLocalScale() const { return localScale; }
    const cVec& getLocalRotation() const { return localRotation; }
    const cVec& getLocalTranslation() const { return localTranslation; }
    void setLocalScale(const cVec& scale) { setLocal(localScale, scale); }
    void setLocalRotation(const cVec& angles) { setLocal(localRotation, angles); }
    void setLocalTranslation(const cVec& translation) { setLocal(localTranslation, translation); }
    // The matrix's rotation and translation.
    void setLocalPlacement(const cMatrix& matrix);
    const cMatrix& getLocalMatrix();

    const cMatrix& getWorldMatrix() {
        updateWorldMatrix();
        return worldMatrix;
    }
    cVec getWorldScale();
    cVec getWorldRotation();
    cVec getWorldTranslation() { return VecSaturate(getWorldMatrix()[3]); }
    // Stands in for the true one until the node changes.
    void setWorldMatrix(const cMatrix& matrix);
    // By subtracting the parent's angles, which is exact only about a single axis.
    void setWorldRotation(const cVec& angles);
    void setWorldTranslation(const cVec& point);

private:
    void setLocal(cVec& member, const cVec& value) {
        invalidateLocal();
        member = VecSaturate(value);
    }
    void invalidateLocal() {
        localValid = false;
        invalidateWorld();
    }
    void invalidateWorld();
    void updateWorldMatrix();

    cNode* parent = nullptr;
    cNode* firstChild = nullptr;
    cNode* lastChild = nullptr;
    cNode* prevSibling = nullptr;
    cNode* nextSibling = nullptr;
    bool localValid = true;
    bool worldValid = false;  // never under a parent whose own is not
    cVec localScale = V1111;
    cVec localRotation;
    cVec localTranslation;
    cMatrix localMatrix;
    cMatrix worldMatrix;
};

// A point of the world as seen from inside `frame`.
cVec PointInFrame(const cVec& point, const cMatrix& frame);
