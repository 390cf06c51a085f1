#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"
#include "platform/physics/PhysicsSpace.h"
#include "platform/physics/PhysicsWorld.h"

namespace velmorra {

/// Owns the flight's physics world and steps it once per tick. Put on "Physic" as "Manager" at every
/// flight start; every physics body of the flight is made and destroyed through it.
///
/// The world is one object for the whole run: the first manager to register makes it, later ones reuse
/// it. Removing a manager empties the world of bodies and keeps it. While the world steps it is locked;
/// bodies asked for or given back then are made or destroyed at the start of the next tick.
class PhysicsManagerComponent final : public platform::TickedComponent, public platform::PhysicsSpace {
  public:
    using Log = std::function<void(const std::string&)>;

    static constexpr int ITERATIONS = 10;
    static constexpr const char* LOCKED_SETTING_WARNING =
        "This property cannot be changed once the world has been created!";

    PhysicsManagerComponent() = default;

    /// The run's world, or null until the first manager registers.
    platform::PhysicsWorld* world() const override;

    /// Pixels per physics metre.
    double scale() const override { return _scale; }
    void setScale(double scale) { _scale = scale; }
    double inverseScale() const { return 1.0 / _scale; }

    /// Only used when the world is made; refused afterwards, with a warning to the log.
    bool allowSleep() const { return _allowSleep; }
    void setAllowSleep(bool allow);
    /// In px; only used when the world is made; refused afterwards, with a warning to the log.
    const platform::Rect& worldBounds() const { return _worldBounds; }
    void setWorldBounds(const platform::Rect& bounds);
    /// In m/s^2, y down; the world follows every change.
    platform::Point gravity() const { return _gravity; }
    void setGravity(platform::Point gravity);

    /// Where warnings go; by default they are dropped.
    void setLog(Log log) { _log = std::move(log); }

    /// Throws std::logic_error "World not initialized." when no manager has made the world yet.
    void add(const platform::PhysBodyDef& def, const std::shared_ptr<platform::BodyOwner>& context,
             std::function<void(platform::PhysBody&)> made) override;
    void remove(platform::PhysBody* body) override;

    void onTick(double tickSeconds) override;
    void onInterpolateTick() {}

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    void warn(const std::string& message) const;

    double _scale = 30.0;
    bool _allowSleep = true;
    platform::Rect _worldBounds{-500000.0, -500000.0, 1000000.0, 1000000.0};
    platform::Point _gravity{0.0, 9.81};
    Log _log;
};

}  // namespace velmorra
