/*
 * Pans and zooms a world by posing one root container, with sorted layers beneath it. Both setters
 * bound their input, store it and call applyPose, which writes the pose to the root. The point
 * conversions work from the same fields without asking the root, so their formula and applyPose
 * must change together.
 */
#include "platform/entity/Scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/Run.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/entity/Entity.h"

namespace platform {

namespace {

/// The run's current scene, held weakly so that it goes with its entity.
struct CurrentScene {
    std::weak_ptr<Scene> scene;
};

// Cuts -3.7 to -3; infinities and NaN become 0, so they cannot spread into the root's pose.
double wholePixels(double value) {
    return std::isfinite(value) ? std::trunc(value) : 0.0;
}

}  // namespace

Scene::Scene(SceneView view) : _view(std::move(view)), _root(std::make_shared<DisplayObjectContainer>()) {
    _root->setName("scene");
    applyPose();
}

Scene::~Scene() {
    _root->removeFromParent();
}

std::shared_ptr<Scene> Scene::setUp(const SceneView& view, const std::string& entityName) {
    auto scene = std::make_shared<Scene>(view);
    auto entity = Entity::create();
    entity->addComponent(scene, kComponentName);
    entity->initialize(entityName);
    // Noted after initialize, so code run by the steps above still gets the former scene from
    // current().
    Run::current().single<CurrentScene>().scene = scene;
    return scene;
}

std::shared_ptr<Scene> Scene::current() {
    std::shared_ptr<Scene> scene = Run::current().single<CurrentScene>().scene.lock();
    return scene && scene->isRegistered() ? scene : nullptr;
}

void Scene::setPosition(Point position) {
    _position = {wholePixels(position.x), wholePixels(position.y)};
    applyPose();
}

void Scene::setZoom(double zoom) {
    // std::clamp would hand NaN back, as comparisons with it are false.
    _zoom = std::isnan(zoom) ? kMaxZoom : std::clamp(zoom, kMinZoom, kMaxZoom);
    applyPose();
}

std::shared_ptr<DisplayObjectContainer> Scene::layer(int index) {
    if (const auto found = _layers.find(index); found != _layers.end()) {
        return found->second;
    }
    auto made = std::make_shared<DisplayObjectContainer>();
    made->setName("layer" + std::to_string(index));
    const auto placed = _layers.emplace(index, made).first;
    // Every layer above this one is already in the root, in order; go just below the lowest of them.
    const auto above = std::next(placed);
    // When the root holds just layers 0 and 5, asking for 3 finds 5 at index 1 and inserts there,
    // pushing 5 up.
    const std::size_t at = above == _layers.end()
                               ? _root->numChildren()
                               : static_cast<std::size_t>(_root->getChildIndex(*above->second));
    _root->addChildAt(made, at);
    return made;
}

Point Scene::worldToView(Point world) const {
    return (world + _position) * _zoom + _view.centre();
}

Point Scene::viewToWorld(Point viewPoint) const {
    return (viewPoint - _view.centre()) * (1.0 / _zoom) - _position;
}

void Scene::onAdd() {
    if (const auto container = _view.container.lock()) {
        container->addChild(_root);
    }
}

void Scene::onRemove() {
    _root->removeFromParent();
}

void Scene::applyPose() {
    // Must agree with worldToView: along x, with position -60, zoom 0.5 and centre 240, the offset
    // is 210, and world 100 lands at 100 × 0.5 + 210 = 260, the same as (100 - 60) × 0.5 + 240.
    const Point offset = _position * _zoom + _view.centre();
    _root->setPosition(offset.x, offset.y);
    _root->setScale(_zoom);
}

}  // namespace platform
