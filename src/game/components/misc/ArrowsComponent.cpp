/*
 * Reuses the container's children as a pool of arrows, with `i` as the next slot to fill. After
 * resetArrows each positionArrow call takes the following child, or adds one when the pool runs
 * out, then turns and labels it. Nothing is placed while the container is invisible, which is how
 * it starts; show and hide change only the alpha.
 */
#include "game/components/misc/ArrowsComponent.h"

#include <cmath>

#include "platform/assets/AssetLibrary.h"
#include "platform/core/NumberText.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

namespace {
constexpr const char* kArrow = "img.arrows.ChechpointArrowImg";
/// World pixels per tenth of a thousand feet.
constexpr double kPxPerTenth = 20;
constexpr double kTenths = 10;

void setAlphaOnRocket(double alpha) {
    if (auto arrows = platform::lookup<ArrowsComponent>("Rocket", "arrows")) {
        arrows->setAlpha(alpha);
    }
}
}  // namespace

ArrowsComponent::ArrowsComponent() {
    auto box = container();
    box->setVisible(false);
    // Keeps the arrows from taking mouse input meant for what lies under them.
    box->setMouseEnabled(false);
    box->setMouseChildren(false);
}

void ArrowsComponent::show() {
    setAlphaOnRocket(1);
}

void ArrowsComponent::hide() {
    setAlphaOnRocket(0);
}

std::string ArrowsComponent::distanceText(double distancePx) {
    // Cuts to tenths: 2000 px gives floor(100) / 10 = 10, a whole number, so ".0k" is appended to
    // keep one decimal.
    const double d = std::floor(distancePx / kPxPerTenth) / kTenths;
    return platform::shortestText(d) + (d == std::floor(d) ? ".0k" : "k");
}

void ArrowsComponent::addArrow() {
    auto arrow = platform::AssetLibrary::instance().create(kArrow);
    // An empty clip stands in for missing art, so a child is added in either case and
    // positionArrow can fetch it as the last one.
    container()->addChild(arrow ? arrow : std::make_shared<platform::MovieClip>());
}

void ArrowsComponent::removeArrow() {
    auto box = container();
    if (box->numChildren() > 0) {
        box->removeChildAt(0);
    }
}

void ArrowsComponent::positionArrow(double angleDegrees, double distancePx) {
    auto box = container();
    if (!box->visible()) {
        return;
    }
    auto arrow = box->getChildAt(static_cast<std::size_t>(i));
    if (!arrow) {
        addArrow();
        arrow = box->getChildAt(box->numChildren() - 1);
    }
    arrow->setVisible(true);
    arrow->setRotation(hor ? 0 : angleDegrees);
    if (auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(arrow)) {
        if (auto text = clip->descendant<platform::TextField>("dist.txt")) {
            text->setText(distanceText(distancePx));
        }
    }
    ++i;
}

void ArrowsComponent::onRemove() {
    container()->removeChildren();
    DisplayContainerRenderer::onRemove();
}

}  // namespace velmorra
