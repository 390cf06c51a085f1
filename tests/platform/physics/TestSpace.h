#pragma once

#include <functional>
#include <memory>

#include "platform/physics/PhysicsSpace.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

/// A world manager reduced to what a body component needs: it makes and destroys bodies at once and
/// steps only when told to.
class TestSpace final : public PhysicsSpace {
  public:
    explicit TestSpace(Point gravity = {0.0, 9.81}) : _world({-1000, -1000, 2000, 2000}, gravity, true) {}

    PhysicsWorld* world() const override { return &_world; }
    double scale() const override { return 30.0; }
    void add(const PhysBodyDef& def, const std::shared_ptr<BodyOwner>&,
             std::function<void(PhysBody&)> made) override {
        made(*_world.createBody(def));
    }
    void remove(PhysBody* body) override { _world.destroyBody(body); }
    void step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            _world.step(1.0 / 30.0, 10);
        }
    }

  private:
    mutable PhysicsWorld _world;
};

}  // namespace platform
