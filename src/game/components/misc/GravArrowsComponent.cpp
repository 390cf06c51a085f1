/*
 * Collects gravity arrows through registerInfo and lays them out in one go in positionArrow, which
 * onFrame schedules instead of calling directly. Child 0 of the container is the circle and the
 * arrows follow from index 1, an order the methods here rely on. Arrows are reused between
 * layouts; spare ones are hidden, not removed.
 */
#include "game/components/misc/GravArrowsComponent.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"

namespace velmorra {

namespace {
constexpr const char* kCircle = "lib.arrows.GravCircleImg";
constexpr const char* kArrow = "lib.arrows.GravArrowImg";

void setAlphaOnRocket(double alpha) {
    if (auto arrows = platform::lookup<GravArrowsComponent>("Rocket", "gravAr")) {
        arrows->setAlpha(alpha);
    }
}
}  // namespace

GravArrowsComponent::GravArrowsComponent() {
    auto circle = platform::AssetLibrary::instance().create(kCircle);
    if (!circle) {
        circle = std::make_shared<platform::Sprite>();
    }
    // Centres the circle on the container's origin, assuming art drawn from its top left corner:
    // 80 px wide gives x = -40.
    circle->setPosition(-circle->width() / 2, -circle->height() / 2);
    container()->addChild(circle);
}

void GravArrowsComponent::show() {
    setAlphaOnRocket(1);
}

void GravArrowsComponent::hide() {
    setAlphaOnRocket(0);
}

void GravArrowsComponent::registerInfo(double scale, double angleDegrees, const std::string& type) {
    _infos.emplace_back(scale, angleDegrees, type);
}

void GravArrowsComponent::addArrow() {
    auto arrow = platform::AssetLibrary::instance().create(kArrow);
    container()->addChild(arrow ? arrow : std::make_shared<platform::MovieClip>());
}

void GravArrowsComponent::removeArrow() {
    auto box = container();
    // Index 0 is the circle, so at least two children are needed before there is an arrow to take.
    if (box->numChildren() > 1) {
        box->removeChildAt(1);
    }
}

void GravArrowsComponent::onFrame(double frameSeconds) {
    DisplayContainerRenderer::onFrame(frameSeconds);
    platform::ProcessManager::instance().schedule(
        std::static_pointer_cast<GravArrowsComponent>(shared_from_this()), 0.0,
        [](GravArrowsComponent& self) { self.positionArrow(); });
}

void GravArrowsComponent::positionArrow() {
    auto box = container();
    const std::size_t n = _infos.size();
    if (box->numChildren() > 0) {
        // The circle shows only while something is registered.
        box->getChildAt(0)->setVisible(n > 0);
    }
    // Counted before arrows are added, so the hiding loop below looks only at children left from
    // earlier layouts. With 4 children and one info, child 1 is placed and children 2 and 3 are
    // hidden; with 2 children and three infos, two arrows are added and nothing is hidden.
    const std::size_t before = box->numChildren();
    while (box->numChildren() < n + 1) {
        addArrow();
    }
    for (std::size_t k = 0; k < n; ++k) {
        auto arrow = box->getChildAt(k + 1);
        arrow->setRotation(_infos[k].rot);
        arrow->setVisible(true);
        if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(arrow)) {
            if (auto pointer = inner->child<platform::MovieClip>("arrow")) {
                pointer->gotoAndStop(std::string_view(_infos[k].type));
                // The scale goes on the inner pointer only, while the rotation above turns the
                // whole arrow.
                pointer->setScale(_infos[k].scale);
            }
        }
    }
    for (std::size_t k = n + 1; k < before; ++k) {
        box->getChildAt(k)->setVisible(false);
    }
    // Emptied after each layout, so an arrow whose source stops registering disappears at the next
    // one.
    _infos.clear();
}

void GravArrowsComponent::onRemove() {
    auto box = container();
    // The circle stays, since only the constructor creates it and positionArrow expects it at
    // index 0.
    while (box->numChildren() > 1) {
        box->removeChildAt(1);
    }
    _infos.clear();
    // Cancels a layout still waiting from onFrame, which would otherwise run on a removed
    // component.
    platform::ProcessManager::instance().cancelScheduled(this);
    DisplayContainerRenderer::onRemove();
}

}  // namespace velmorra
