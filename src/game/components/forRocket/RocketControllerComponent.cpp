/*
 * Each tick reads the body's rotation and spin, works out a new heading from the keys or the
 * pointer, damps the spin, switches the engine and writes the heading back. The pointer distance
 * found while turning also decides the thrust, so the turn has to run before drive. Without a body
 * the tick ends early and the engine gets no command.
 */
#include "game/components/forRocket/RocketControllerComponent.h"

#include <cmath>

#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/FlightStage.h"
#include "game/components/forRocket/InputManager.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "settings/Tools.h"

namespace velmorra {

namespace {
/// The pointer turns the nose only beyond this distance, and asks for thrust beyond the second; px.
constexpr double kTurnDistance = 50.0;
constexpr double kThrustDistance = 100.0;
constexpr double kFullTurn = 360.0;
constexpr double kHalfTurn = 180.0;
constexpr double kQuarterTurn = 90.0;
}  // namespace

RocketControllerComponent::RocketControllerComponent() : TickedComponent(0.0) {
    if (GameSettings::mouseControll()) {
        engMark = platform::AssetLibrary::instance().create("EngineOffIcon");
        if (auto stage = platform::Stage::current(); stage && engMark) {
            stage->addChild(engMark);
        }
    }
    // Read once, so a parts total that changes later does not reach this controller by itself.
    canRotate = PartsManager::instance()->getStat(PartStats::MANUER);
}

void RocketControllerComponent::onRemove() {
    if (engMark) {
        engMark->removeFromParent();
    }
}

void RocketControllerComponent::onTick(double /*tickSeconds*/) {
    const auto body = _body.get(*this);
    if (!body) {
        return;
    }
    double r = body->rotation();
    double w = body->angularVelocity();
    const bool pointerMode = GameSettings::mouseControll();
    double pointerDistance = 0.0;
    if (pointerMode) {
        pointerDistance = turnByPointer(r);
    } else {
        r = turnByKeys(r);
    }
    // The step is fixed rather than proportional: a spin of 9 is gone after three ticks.
    if (w != 0.0) {
        w += w > 0.0 ? -SPIN_DAMPING : SPIN_DAMPING;
    }
    // Tests the heading after this tick's turn, so steering to within 3 degrees of upright also
    // kills the remaining spin at once.
    if (std::abs(r) < STILL_WINDOW) {
        w = 0.0;
    }
    body->setAngularVelocity(w);
    drive(pointerMode, pointerDistance);
    body->setRotation(r);
}

double RocketControllerComponent::turnByKeys(double rotation) const {
    const InputManager& input = *InputManager::instance();
    const double turn = FlightStage::inSpace() ? 2.0 * canRotate : canRotate;
    // Left is tested first, so it wins when both directions are held.
    if (input.isKeyDown(InputManager::LEFT) || input.isKeyDown(InputManager::A)) {
        return rotation - turn;
    }
    if (input.isKeyDown(InputManager::RIGHT) || input.isKeyDown(InputManager::D)) {
        return rotation + turn;
    }
    return rotation;
}

double RocketControllerComponent::turnByPointer(double& r) const {
    const InputManager& input = *InputManager::instance();
    if (engMark) {
        engMark->setPosition(input.mouseX, input.mouseY);
    }
    const auto owner = entity();
    const auto render = owner ? owner->component<platform::DisplayObjectRenderer>("Render") : nullptr;
    const auto picture = render ? render->displayObject() : nullptr;
    if (!picture) {
        // Not-a-number fails the greater-than test in drive, so a rocket without a picture gets no
        // thrust.
        return std::nan("");
    }
    const platform::Point p = picture->globalToLocal({input.mouseX, input.mouseY});
    const double distance = p.length();
    if (distance > kTurnDistance) {
        r = std::fmod(r, kFullTurn);
        // The angle is measured in the picture's own turned space, so its rotation is added back;
        // the quarter turn moves zero from right to up. For an unturned picture, a pointer
        // straight to the right gives 0 + 0 + 90 = 90.
        const double t = std::atan2(p.y, p.x) / Tools::TO_RADIANS + picture->rotation() + kQuarterTurn;
        if (std::abs(t - r) > canRotate) {
            // Picks the shorter way round: from 350 to 10, d is 340, so r grows through 360; from
            // 10 to 350, d is -340, so r shrinks.
            const double d = r - t;
            r += (d > 0.0 && d < kHalfTurn) || d < -kHalfTurn ? -canRotate : canRotate;
        } else {
            // Within one step the heading lands exactly on the target instead of swinging about
            // it.
            r = t;
        }
    }
    return distance;
}

void RocketControllerComponent::drive(bool pointerMode, double pointerDistance) {
    const auto engine = _engine.get(*this);
    if (!engine) {
        return;
    }
    if (pointerMode) {
        const bool thrust = pointerDistance > kThrustDistance;
        if (engMark) {
            engMark->setVisible(!thrust);
        }
        thrust ? engine->controllOn() : engine->controllOff();
        return;
    }
    const InputManager& input = *InputManager::instance();
    if (input.isKeyDown(InputManager::DOWN) || input.isKeyDown(InputManager::S)) {
        engine->controllOff();
    } else {
        engine->controllOn();
    }
}

}  // namespace velmorra
