/*
 * Turns a downward contact of the rocket into a damage fraction, charges it against the hit points
 * and passes the same fraction on to the part that was hit. The fraction comes from speed, armour
 * and tilt, and a zero fraction ends the handling before anything is charged.
 */
#include "game/components/forRocket/GroundDamagingComponent.h"

#include <cmath>
#include <string>

#include "game/Level.h"
#include "game/builders/RocketDamage.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/gui/UIComponent.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/CollisionEvent.h"
#include "settings/Tools.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {

/// The damage fraction of an impact at `velocity` (px/s) with the rocket turned by `rotation` degrees.
double impactFraction(platform::Point velocity, double rotation, double armor) {
    // Falling straight at 350 px/s with armour 10 gives 350 / 700 - 10 / 100 = 0.4; upright this
    // softens to 0.28, and the threshold added at the end makes it 0.35.
    const platform::Point counted{velocity.x * GroundDamagingComponent::SIDEWAYS_SHARE, velocity.y};
    double d = std::hypot(counted.x, counted.y) / GroundDamagingComponent::SPEED_PER_FRACTION -
               armor / GroundDamagingComponent::ARMOR_PER_FRACTION;
    if (d <= 0.0) {
        return 0.0;
    }
    const double tilt = Tools::modifyAngle(rotation);
    // Both limits are exclusive: a tilt of exactly 5 degrees gets the slight factor, and one of
    // exactly 15 gets no softening.
    if (std::abs(tilt) < GroundDamagingComponent::UPRIGHT_TILT) {
        d *= GroundDamagingComponent::UPRIGHT_FACTOR;
    } else if (std::abs(tilt) < GroundDamagingComponent::SLIGHT_TILT) {
        d *= GroundDamagingComponent::SLIGHT_FACTOR;
    }
    // The cost jumps rather than growing from zero: 0.07 costs nothing, while anything just above
    // it costs a little over 0.14.
    return d > GroundDamagingComponent::THRESHOLD ? d + GroundDamagingComponent::THRESHOLD : 0.0;
}

}  // namespace

void GroundDamagingComponent::onCollision(const platform::CollisionEvent& event) {
    const std::string part = hitPart(event);
    if (part.empty()) {
        return;
    }
    // Played before the speed and damage checks, so a contact that costs nothing is still heard.
    SoundManager::instance().add("HitSnd", SoundManager::SFX);
    const auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    const auto hp = platform::lookup<HPComponent>("Rocket", "HP");
    if (!body || !hp) {
        return;
    }
    const platform::Point velocity = body->linearVelocity();
    // Positive y is downward, so a rocket that is rising or only sliding sideways takes no damage.
    if (velocity.y <= 0.0) {
        return;
    }
    const double d = impactFraction(velocity, body->rotation(), hp->armor());
    if (d <= 0.0) {
        return;
    }
    if (Level::instance().level() == Level::MARS) {
        // With 50 of 100 hit points, a fraction of 0.6 would cost 60, so 48 are taken and 2
        // remain. At 2 or fewer the amount isn't positive and applyTrueDamage ignores it. The part
        // is damaged below even when no hit points are lost.
        if (d * hp->maxHP() >= hp->hp()) {
            hp->applyTrueDamage(hp->hp() - MARS_SPARE_HP);
        }
    } else {
        hp->applyTrueDamage(d * hp->maxHP());
    }
    if (const auto ui = platform::lookup<UIComponent>("game", "ui")) {
        ui->updateRocketHealth();
    }
    RocketDamage::damagePart(part, d);
}

}  // namespace velmorra
