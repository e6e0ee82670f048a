// A node's place: its transform to the parent and the conversions between spaces.
#include <engine/Node.h>

#include <cmath>
#include <numbers>

namespace engine {

void Node::setPosition(Vec2 p) {
    position_ = p;
    // The matrix is rebuilt lazily. A setter that changes one of its inputs must raise this flag,
    // or getNodeToParentTransform keeps returning the old matrix.
    toParentDirty_ = true;
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    toParentDirty_ = true;
}

void Node::setContentSize(Size s) {
    size_ = s;
    // The anchor is a fraction of the size, so a new size shifts the origin even when the position
    // stays the same.
    toParentDirty_ = true;
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    toParentDirty_ = true;
}

void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    toParentDirty_ = true;
}

// translate(position) * rotate(clockwise) * scale * translate(-anchor in points).
AffineTransform Node::getNodeToParentTransform() const {
    if (!toParentDirty_) return toParent_;
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        const double rad = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
    }
    AffineTransform t;
    t.a = cs * scaleX_;
    // With y pointing up, the minus makes positive angles clockwise: at 90 degrees and scale 1,
    // (1, 0) maps to (0, -1).
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    const float ax = anchor_.x * size_.width, ay = anchor_.y * size_.height;
    // Chosen so the anchor point lands exactly on the position. Position (100, 50), anchor (0.5,
    // 0.5), size 40x20 and scale 2 without rotation give ax 20, ay 10 and an origin of (60, 30).
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    toParent_ = t;
    toParentDirty_ = false;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is applied after what is gathered so far, from the nearest up to the root. The
    // product isn't cached, so moving an ancestor needs no flag on its descendants.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().after(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, size_.width, size_.height});
}

}  // namespace engine
