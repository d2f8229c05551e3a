/*
 * Keeps a tree of transforms whose matrices are marked stale by setters and rebuilt by getters.
 * Staleness spreads down to the children, while a rebuild climbs through the parents first. Both
 * rest on one rule: a node with a valid world matrix has only valid ancestors, which lets
 * invalidation stop at a node that is already stale.
 */
#include "effect/core/node.h"

cVec PointInFrame(const cVec& point, const cMatrix& frame) {
    cMatrix inverse;
    MtxInverse(inverse, frame);
    return cVec{point.x, point.y, point.z} * inverse;
}

cNode* cNode::setParent(cNode* newParent) {
    if (!newParent) {
        // Read before detach, which makes the world matrix depend on the local values alone; the
        // results then become those local values.
        const cVec scale = getWorldScale();
        const cVec angles = getWorldRotation();
        const cVec translation = getWorldTranslation();
        detach();
        setLocalScale(scale);
        setLocalRotation(angles);
        setLocalTranslation(translation);
        return nullptr;
    }
    if (parent) {
        return parent;
    }
    parent = newParent;
    prevSibling = std::exchange(parent->lastChild, this);
    (prevSibling ? prevSibling->nextSibling : parent->firstChild) = this;
    invalidateWorld();
    return nullptr;
}

void cNode::detach() {
    if (!parent) {
        return;
    }
    (prevSibling ? prevSibling->nextSibling : parent->firstChild) = nextSibling;
    (nextSibling ? nextSibling->prevSibling : parent->lastChild) = prevSibling;
    parent = prevSibling = nextSibling = nullptr;
    invalidateWorld();
}

void cNode::releaseChildren(cNode* newParent) {
    while (cNode* child = firstChild) {
        if (newParent) {
            // A child that still has a parent would refuse the new one. It keeps its local values
            // here, whereas with null setParent keeps its place in the world.
            child->detach();
        }
        child->setParent(newParent);
    }
    detach();
}

s32 cNode::getChildNum() const {
    s32 count = 0;
    for (const cNode* child = firstChild; child; child = child->nextSibling) {
        ++count;
    }
    return count;
}

cNode* cNode::getChild(s32 index) const {
    cNode* child = firstChild;
    for (; child && index > 0; --index) {
        child = child->nextSibling;
    }
    return child;
}

void cNode::setLocalPlacement(const cMatrix& matrix) {
    cVec angles;
    MtxGetRotVec(angles, matrix);
    setLocalTranslation(matrix[3]);
    setLocalRotation(angles);
}

const cMatrix& cNode::getLocalMatrix() {
    if (!std::exchange(localValid, true)) {
        MtxInitCoord(localMatrix, localTranslation, localRotation, localScale);
    }
    return localMatrix;
}

cVec cNode::getWorldScale() {
    cVec scale;
    MtxGetScaleVec(scale, getWorldMatrix());
    return scale;
}

cVec cNode::getWorldRotation() {
    cVec angles;
    // A zero on an axis flattens the matrix, which leaves no rotation to read back.
    if (localScale.x != 0 && localScale.y != 0 && localScale.z != 0) {
        MtxGetRotVec(angles, getWorldMatrix());
    }
    return VecSaturate(angles);
}

void cNode::setWorldMatrix(const cMatrix& matrix) {
    invalidateWorld();
    // Brings the parents up to date and marks this node valid before its matrix is replaced.
    // Without it a later change above would stop at a stale parent and never reach this node.
    updateWorldMatrix();
    worldMatrix = matrix;
}

void cNode::setWorldRotation(const cVec& angles) {
    setLocalRotation(parent ? angles - parent->getWorldRotation() : angles);
}

void cNode::setWorldTranslation(const cVec& point) {
    setLocalTranslation(parent ? PointInFrame(point, parent->getWorldMatrix()) : point);
}

void cNode::invalidateWorld() {
    if (std::exchange(worldValid, false)) {
        for (cNode* child = firstChild; child; child = child->nextSibling) {
            child->invalidateWorld();
        }
    }
}

void cNode::updateWorldMatrix() {
    if (!std::exchange(worldValid, true)) {
        worldMatrix = parent ? getLocalMatrix() * parent->getWorldMatrix() : getLocalMatrix();
    }
}
