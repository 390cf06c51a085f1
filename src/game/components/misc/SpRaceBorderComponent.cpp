/*
 * Shows one line at a fixed world height, which callers can move along x or hide. The constructor
 * makes it, being added sets its height, and removal gives it up.
 */
#include "game/components/misc/SpRaceBorderComponent.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Sprite.h"

namespace velmorra {

SpRaceBorderComponent::SpRaceBorderComponent() {
    _line = platform::AssetLibrary::instance().create("lib.missions.SpeedRaceBorderLineImg");
    if (!_line) {
        _line = std::make_shared<platform::Sprite>();
    }
    container()->addChild(_line);
}

void SpRaceBorderComponent::onAdd() {
    DisplayContainerRenderer::onAdd();
    if (_line) {
        _line->setY(MAX_Y);
    }
}

void SpRaceBorderComponent::onRemove() {
    // Once the line is released, positionX and hideBorder find a null pointer and do nothing.
    if (_line) {
        _line->removeFromParent();
        _line.reset();
    }
    DisplayContainerRenderer::onRemove();
}

void SpRaceBorderComponent::positionX(double x) {
    if (_line) {
        _line->setX(x);
    }
}

void SpRaceBorderComponent::hideBorder() {
    if (_line) {
        _line->setVisible(false);
    }
}

}  // namespace velmorra
