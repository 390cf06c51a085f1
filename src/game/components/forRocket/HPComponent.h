#pragma once

#include <cstdint>

#include "platform/entity/Component.h"

namespace velmorra {

/// The rocket's durability, "HP" on "Rocket": hit points, their maximum, armour, the amount one repair
/// step gives back and the fuel a hit refills. It turns hits into lost hit points, moves the whole
/// rocket through two visible damage stages, and sends "destroyed" on its entity at most once between
/// two `init` calls. It acts only when called.
class HPComponent final : public platform::Component {
  public:
    /// `applyDamage` source of an obstacle hit: one that destroys the rocket opens the armour upgrade.
    static constexpr std::int32_t SOURCE_OBSTACLE = 1;
    /// Fractions of the maximum below which a hit reaches damage stage 1 (obstacle hits and true
    /// damage differ) and stage 2; and the part caps that each stage puts on every part.
    static constexpr double STAGE1_HIT = 0.7;
    static constexpr double STAGE1_TRUE = 0.6;
    static constexpr double STAGE2 = 0.3;
    static constexpr double STAGE1_PARTS = 0.6;
    static constexpr double STAGE2_PARTS = 0.3;

    /// Reads the rocket's raw "dmg_to_fuel" total once.
    explicit HPComponent(bool dispatch = true);

    double hp() const { return _hp; }
    double maxHP() const { return _maxHP; }
    double getMaxHP() const { return _maxHP; }
    /// Armour is whole: it is cut toward zero.
    double armor() const { return _armor; }
    /// 0 intact, 1 and 2 the damage stages; it only grows.
    std::int32_t state() const { return _state; }

    /// Full hit points at the new maximum; re-arms "destroyed". Keeps the damage stage and leaves the
    /// HP bar alone.
    void init(double maxHP, double armor = 0.0, double repair = 0.0, bool dispatch = true);
    /// One repair step, capped at the maximum; the bar shows it at its next refresh.
    void autoRepair();
    void addHP(double amount);
    /// Hit points to 0, and "destroyed" when armed.
    void destroy();
    /// An obstacle's hit, less the armour.
    void applyDamage(double amount, std::int32_t source = 0);
    /// A hit that ignores armour, never refuels and never opens an upgrade.
    void applyTrueDamage(double amount);

  private:
    /// Advances the damage stage by at most one step.
    void checkStage(double stage1Fraction);
    void capAtMaximum();
    static void refreshBar();

    double _maxHP = 1.0;
    double _hp = 1.0;
    double _rep = 0.0;
    double _armor = 0.0;
    /// Fuel units per hit point lost to an obstacle.
    double _dmgToFuel = 0.0;
    std::int32_t _state = 0;
    bool _dispatchEvent = true;
};

}  // namespace velmorra
