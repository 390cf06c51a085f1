/*
 * Shows a display object on a scene layer while the component is registered. Each frame
 * updatePose() takes position and rotation from their references, where these yield a value, and
 * copies them with the alpha to the object.
 */
#include "platform/entity/DisplayObjectRenderer.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/Scene.h"

namespace platform {

namespace {
// Cuts toward zero, so 3.7 gives 3 and -3.7 gives -3; NaN and infinities become 0.
double wholePixels(double value) {
    return std::isfinite(value) ? std::trunc(value) : 0.0;
}
}  // namespace

DisplayObjectRenderer::DisplayObjectRenderer(std::shared_ptr<DisplayObject> object)
    : _object(std::move(object)) {
    // Goes through setPosition(), so that a position set by name is cut to whole pixels too.
    expose<Point>(
        "position", [this] { return _position; }, [this](const Point& p) { setPosition(p); });
    expose<double>(
        "rotation", [this] { return _rotation; }, [this](const double& r) { _rotation = r; });
}

void DisplayObjectRenderer::setDisplayObject(std::shared_ptr<DisplayObject> object) {
    if (object == _object) {
        return;
    }
    if (_object) {
        _object->removeFromParent();
    }
    _object = std::move(object);
    if (isRegistered()) {
        show();
    }
}

void DisplayObjectRenderer::setPosition(Point position) {
    _position = {wholePixels(position.x), wholePixels(position.y)};
}

void DisplayObjectRenderer::onFrame(double) {
    updatePose();
}

void DisplayObjectRenderer::onAdd() {
    // A scene that is already set and still alive is kept.
    if (_scene.expired()) {
        _scene = Scene::current();
    }
    show();
}

void DisplayObjectRenderer::onRemove() {
    if (_object) {
        _object->removeFromParent();
    }
}

void DisplayObjectRenderer::show() {
    const std::shared_ptr<Scene> target = _scene.lock();
    if (!_object || !target) {
        return;
    }
    target->layer(_layerIndex)->addChild(_object);
    // Sets the pose at once, rather than leaving the object at its old place until the next
    // onFrame().
    updatePose();
}

void DisplayObjectRenderer::updatePose() {
    if (const auto read = _positionRef.read<Point>(*this)) {
        setPosition(*read);
    }
    if (const auto read = _rotationRef.read<double>(*this)) {
        _rotation = *read;
    }
    if (!_object) {
        return;
    }
    _object->setPosition(_position.x, _position.y);
    _object->setRotation(_rotation);
    _object->setAlpha(_alpha);
    // Overwritten on each update, so hiding the object directly does not last; set the alpha to 0
    // instead.
    _object->setVisible(_alpha > 0.0);
}

}  // namespace platform
