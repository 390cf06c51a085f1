/*
 * Counts consecutive still ticks upward from -5 and uses the positive part as the frame number of
 * the end count clip. Movement resets both count and clip. When the count equals the clip's
 * length, the landing is announced and the component removes itself; without a clip the length is
 * taken as 1, so the landing comes on the sixth still tick.
 */
#include "game/components/gameEnd/CheckForEndingComponent.h"

#include <cmath>

#include "game/builders/RocketDestruction.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/events/GameEvent.h"
#include "platform/entity/Entity.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {
constexpr double kCountScale = 2;
constexpr double kCountX = 220;
constexpr double kCountY = 300;
}  // namespace

CheckForEndingComponent::CheckForEndingComponent(const std::shared_ptr<platform::MovieClip>& window)
    : _mov(libraryClip("lib.messages.EndCountMov")) {
    if (!_mov) {
        return;
    }
    _mov->setScale(kCountScale);
    _mov->setPosition(kCountX, kCountY);
    _mov->setVisible(false);
    _mov->gotoAndStop(1);
    if (window) {
        window->addChild(_mov);
    }
}

void CheckForEndingComponent::onTick(double) {
    const auto body = _body.get();
    if (!body) {
        Zylo::log("ERROR: spatial in Rocket is not found by CheckForEndingComponent");
        return;
    }
    const platform::Point v = body->linearVelocity();
    if (std::hypot(v.x, v.y) >= REST_SPEED) {
        restart();
        return;
    }
    ++_count;
    // Five still ticks bring the count from -5 to 0, and the sixth makes it 1 and shows the first
    // frame.
    if (_state == 0 && _count > 0) {
        _state = 1;
        if (_mov) {
            _mov->setVisible(true);
        }
    }
    if (_state == 0) {
        return;
    }
    if (_mov) {
        _mov->gotoAndStop(_count);
    }
    const std::int32_t frames = _mov ? _mov->totalFrames() : 1;
    if (_count == frames) {
        _count = -START_DELAY;
        // The owner is held locally because both the message and the removal go through it.
        // Removal leads to onRemove, which drops the clip, so later steps must not rely on _mov.
        const auto owner = entity();
        if (owner) {
            owner->send(GameEvent::LANDED);
            owner->removeComponent(*this);
        }
        RocketDestruction::onLanding();
    }
}

void CheckForEndingComponent::restart() {
    _state = 0;
    _count = -START_DELAY;
    if (_mov) {
        _mov->setVisible(false);
        _mov->gotoAndStop(1);
    }
}

void CheckForEndingComponent::onRemove() {
    if (_mov) {
        _mov->setVisible(false);
        _mov->removeFromParent();
        _mov.reset();
    }
}

}  // namespace velmorra
