#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/components/forRocket/FireParticles.h"
#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class DisplayObject;
class MovieClip;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

class HPComponent;
class SoundHandler;

/// The rocket's main engine, "Engine" on "Rocket". Each burning tick it spends fuel, pushes the rocket
/// along its long axis toward the nose and caps its speed; in space it burns and pushes at half rate.
/// When the fuel is gone it sends "fuel_over" on its entity. The controller asks for thrust every tick
/// (`controllOn`/`controllOff`); shocks shut it down for some ticks; buffs change its power.
///
/// The head engine and the stand-in engine of the separation are kinds of it that replace only
/// `initStats` and `initFlameImages`. A kind's `initStats` runs from the kind's own constructor.
class EngineComponent : public platform::TickedComponent {
  public:
    EngineComponent();

    void onTick(double tickSeconds) override;

    /// Shock shutdown: off now, and off for `ticks` × shock resistance more ticks (the longer of this
    /// and a shutdown already running).
    void turnOffByTimer(std::int32_t ticks);
    void controllOn();
    void controllOff();
    void turnON();
    void turtOFF();
    /// Back to the plain fuel cost of the parts, with no fuel-saving buff in force.
    void resetFuelCost();
    /// Overlapping fuel-saving buffs lower the cost once; it returns when the last one ends.
    void changeFuelBuffCount(std::int32_t delta);
    /// The smoke of the flames runs only while burning outside space.
    void particlesOn();
    void particlesOff();
    const FireParticles& particles() const { return _particles; }

    bool isWorking() const { return _isWorking; }
    double fuelPercent() const { return _fuel / _maxFuel; }
    double fuel() const { return _fuel; }
    /// Capped at the tank size; not floored.
    void setFuel(double fuel);
    /// Thrust in newtons.
    double power() const { return _power; }
    void setPower(double power) { _power = power; }
    std::int32_t shutdownTimer() const { return _shutdownTimer; }
    double shock_resist() const { return _shock_resist; }
    /// Fuel units per burning tick outside space, and in space.
    double fuelCost() const { return _fuelCost; }
    double spaceCost() const { return _spaceCost; }
    std::int32_t maxFuel() const { return _maxFuel; }

  protected:
    /// For the kinds: they run their own `initStats` in their constructors.
    struct NoStats {};
    explicit EngineComponent(NoStats);

    virtual void initStats();
    virtual void initFlameImages();
    void flameOn();
    void flameOff();
    /// The stopped loop sound every kind of engine has.
    void makeLoopSound();
    /// Appends `clip`'s "fire", "fire1", ... and, with particles on, their smoke renderers named
    /// `particleName` and the flame's number, emitting `share` of the way down each flame; `frame` is
    /// the container in the body's frame that the offsets are taken into.
    void collectFlames(const platform::MovieClip& clip, const platform::DisplayObject* frame,
                       const std::string& particleName, double share);
    void onAdd() override;
    void onRemove() override;

    double _fuel = 0.0;
    std::int32_t _maxFuel = 0;
    double _fuelCost = 1.0;
    double _spaceCost = 0.5;
    std::int32_t _fuelCostBuffCount = 0;
    double _fuelCostBuff = 0.0;
    double _power = 0.0;
    double _shock_resist = 1.0;
    std::vector<std::shared_ptr<platform::MovieClip>> _flames;
    FireParticles _particles;
    std::shared_ptr<SoundHandler> _sound;
    bool _isWorking = false;
    bool _controllOn = false;
    /// 0: ignites at its next tick with control on; -1: running normally; above 0: ticks left off.
    std::int32_t _shutdownTimer = 0;

  private:
    void update(platform::PhysicsBodyComponent& body);
    void push(platform::PhysicsBodyComponent& body);

    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
    platform::SiblingLink<HPComponent> _hp{"HP"};
};

}  // namespace velmorra
