#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/components/forRocket/FireParticles.h"
#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class MovieClip;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

class SoundHandler;

/// "Boosters" on "Rocket": the side boosters, with their own tank, thrust and heat. They burn only while
/// asked to, at full power in every stage and with no speed cap; each burning tick adds 1 heat, and at
/// the heat limit they overheat and stay off until they have cooled to 0. When their fuel is gone they
/// send "boosetrs_over" on their entity. Ticks before the priority-0 components, so before the step.
class BoosterComponent : public platform::TickedComponent {
  public:
    static constexpr double TICK_PRIORITY = 1.0;
    /// Ticks that full heat takes to cool away.
    static constexpr double COOLING_TICKS = 30.0;
    /// The share of power and cost the boosters keep once they ride on the head alone.
    static constexpr double HEAD_MOD = 0.8;

    BoosterComponent();

    void onTick(double tickSeconds) override;

    void controllOn();
    void controllOff();
    void turnON();
    void turnOFF();
    void resetFuelCost();
    void switchToHeadMod();
    /// The smoke of the flames runs only while burning outside space.
    void particlesOn();
    void particlesOff();
    /// Puts the smoke back at the flames' tips once the boosters' picture has moved to another container.
    void updateParticlesPosition();
    const FireParticles& particles() const { return _particles; }

    double fuelPercent() const { return _fuel / _maxFuel; }
    double heatPercent() const { return _heat / _maxHeat; }
    bool isWorking() const { return _isWorking; }
    bool overheated() const { return _overheated; }
    double fuel() const { return _fuel; }
    /// Clamped to 0 .. tank size.
    void setFuel(double fuel);
    double heat() const { return _heat; }
    /// Clamped to 0 .. the heat limit.
    void setHeat(double heat);
    double power() const { return _power; }
    double fuelCost() const { return _fuelCost; }

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    void initStats();
    void initFlameImages();
    void flameOn();
    void flameOff();
    void cool();

    double _fuel = 0.0;
    std::int32_t _maxFuel = 0;
    double _fuelCost = 1.0;
    double _power = 0.0;
    double _heat = 0.0;
    double _maxHeat = 0.0;
    double _heatDescr = 0.0;
    bool _overheated = false;
    bool _isWorking = false;
    bool _controllOn = false;
    /// 0 until the first ignition, -1 afterwards.
    std::int32_t _shutdownTimer = 0;
    std::vector<std::shared_ptr<platform::MovieClip>> _flames;
    FireParticles _particles;
    std::shared_ptr<SoundHandler> _sound;
    platform::SiblingLink<platform::PhysicsBodyComponent> _body{"Spatial"};
};

}  // namespace velmorra
