/*
 * Draws the rocket's shadow from the height of the sibling body, once per frame. The constructor
 * puts a hidden picture, or an empty sprite when the asset is missing, into a box of its own; it
 * first shows on a frame that finds the body below the hiding height.
 */
#include "game/components/misc/ShadowComponent.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

ShadowComponent::ShadowComponent() {
    _shadow = platform::AssetLibrary::instance().create("lib.RocketShadowImg");
    if (!_shadow) {
        _shadow = std::make_shared<platform::Sprite>();
    }
    _shadow->setVisible(false);
    auto box = std::make_shared<platform::Sprite>();
    box->addChild(_shadow);
    setContainer(box);
}

void ShadowComponent::onFrame(double frameSeconds) {
    DisplayContainerRenderer::onFrame(frameSeconds);
    const auto body = _body.get(*this);
    if (!body) {
        return;
    }
    const double y = body->position().y;
    if (y <= HIDE_Y) {
        _shadow->setVisible(false);
        return;
    }
    _shadow->setVisible(true);
    // The offset is relative to the rocket: with the body at y 95 it is 200, which lands on 295,
    // and the alpha is 1 - 200 / 500 = 0.6.
    _shadow->setY(GROUND_Y - y);
    _shadow->setAlpha(1 - (GROUND_Y - y) / FADE);
    if (auto rocket = _rocket.get(*this)) {
        if (const auto& picture = rocket->displayObject(); picture && _shadow->width() > 0) {
            _shadow->setWidth(WIDTH_FACTOR * picture->width());
        }
    }
}

}  // namespace velmorra
