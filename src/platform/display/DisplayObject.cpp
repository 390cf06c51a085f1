/*
 * Works out where a display object stands in its tree and draws it. Coordinate conversions
 * multiply the poses met on the way up the `_parent` links, and scene points come back down
 * through the inverse of that product. Drawing runs from parent to child: each object pushes its
 * pose and colour, draws its content, then its children, and pops.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
constexpr double kFullTurn = 360.0;
constexpr double kHalfTurn = 180.0;
}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double degrees) {
    if (degrees > -kHalfTurn && degrees <= kHalfTurn) {
        _rotation = degrees;  // already in range, as nearly every angle set is; the remainder is the same
        return;
    }
    // `fmod` keeps the sign of the angle and stays within one turn, so a single correction is
    // enough: 270 becomes -90, and -540 leaves -180, which becomes 180.
    double wrapped = std::fmod(degrees, kFullTurn);
    if (wrapped > kHalfTurn) {
        wrapped -= kFullTurn;
    } else if (wrapped <= -kHalfTurn) {
        wrapped += kFullTurn;
    }
    _rotation = wrapped;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* up = _parent; up != nullptr; up = up->_parent) {
        // The ancestor goes on the left, so a point passes through this object's own pose first
        // and the topmost one last.
        m = up->matrix() * m;
    }
    return m;
}

double DisplayObject::width() const {
    return matrix().applyBounds(localBounds()).width;
}

double DisplayObject::height() const {
    return matrix().applyBounds(localBounds()).height;
}

void DisplayObject::setWidth(double width) {
    const double own = localBounds().width;
    // Empty bounds keep the old scale, since no factor could stretch them; otherwise a local width
    // of 50 set to 100 gives a scale of 2.
    if (own > 0.0) {
        _scaleX = width / own;
    }
}

void DisplayObject::setHeight(double height) {
    const double own = localBounds().height;
    if (own > 0.0) {
        _scaleY = height / own;
    }
}

DisplayObjectContainer* DisplayObject::parent() const {
    return _parent;
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentShared() const {
    if (_parent == nullptr) {
        return nullptr;
    }
    // `lock` gives null instead of throwing when no shared pointer holds the parent, as during its
    // destruction.
    return std::static_pointer_cast<DisplayObjectContainer>(_parent->weak_from_this().lock());
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    return *top;
}

Stage* DisplayObject::stage() const {
    return root().asStage();
}

void DisplayObject::removeFromParent() {
    // Holding `up` keeps the parent alive while listeners hear of the removal; a parent that no
    // shared pointer owns is reached by the plain link below.
    if (auto up = parentShared()) {
        up->removeChild(*this);
    } else if (_parent != nullptr) {
        _parent->removeChild(*this);
    }
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().apply(global);
}

Point DisplayObject::localToLocal(Point local, const DisplayObject& target) const {
    return target.globalToLocal(localToGlobal(local));
}

Rect DisplayObject::getBounds(const DisplayObject& targetSpace) const {
    // Goes up to the top of the tree and down into the target, so both objects must share the same
    // top.
    const Matrix toTarget = targetSpace.concatenatedMatrix().inverted() * concatenatedMatrix();
    return toTarget.applyBounds(localBounds());
}

bool DisplayObject::hitTestPoint(Point global) const {
    return hitTestLocal(globalToLocal(global));
}

// A hit is reported even with `mouseEnabled` off; the container's override checks that and
// `receivesTaps` on what comes back.
std::shared_ptr<DisplayObject> DisplayObject::hitTarget(Point local) {
    if (!visible() || !hitsContent(local)) {
        return nullptr;
    }
    return self();
}

void DisplayObject::render(RenderContext& context) const {
    if (!_visible || _alpha <= 0.0) {
        return;
    }
    // A copy, so that the opacity can be folded in for this draw without altering the stored
    // transform.
    ColorTransform color = _color;
    color.alphaMultiplier *= _alpha;
    context.push(matrix(), color, _blend);
    drawContent(context);
    drawChildren(context);
    context.pop();
}

void DisplayObject::drawContent(RenderContext& /*context*/) const {}

void DisplayObject::drawChildren(RenderContext& /*context*/) const {}

std::shared_ptr<EventDispatcher> DisplayObject::bubbleParent() const {
    return parentShared();
}

void DisplayObject::setName(std::string name) {
    _name = std::move(name);
    // The new stamp makes remembered paths through the parent be looked up again by name.
    DisplayObjectContainer::noteChildrenChanged(_parent);
}

const EventDispatcher* DisplayObject::nextUp() const {
    return _parent;
}

void DisplayObject::wakeSteps() {
    // Above an object that does not rest nothing rests either, so the walk up ends at the first one.
    for (DisplayObject* object = this; object != nullptr && object->_restsInStep; object = object->_parent) {
        object->_restsInStep = false;
    }
}

}  // namespace platform
