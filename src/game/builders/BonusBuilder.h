#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class Entity;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// Makes the money, fuel and repair pick-ups that the spawner draws from the segment tables, and the
/// markers of a speed race. One for the run (`instance`); the kinds are fixed data. Every entity it
/// makes takes the next number of one counter that lasts for the run ("bonus" 1, "vbonus" 2, ...), so
/// names never repeat within a run.
class BonusBuilder {
  public:
    using EntityPtr = std::shared_ptr<platform::Entity>;

    /// Kind codes.
    static constexpr std::int32_t MONEY = 0;
    static constexpr std::int32_t FUEL = 1;
    static constexpr std::int32_t REPAIR = 2;
    /// Speed-race marker codes.
    static constexpr std::int32_t SP_RACE_SPEED_UP = 0;
    static constexpr std::int32_t SP_RACE_SPEED_DOWN = 1;

    /// One pick-up kind of the table.
    struct Row {
        /// Picture symbol; the key itself.
        std::string img;
        std::int32_t type = MONEY;
        /// Before the installed parts' multiplier.
        double power = 0;
        /// Body size in px in place of the picture's.
        std::optional<platform::Point> size;
        /// The hint flag key while its hint is unseen; set by `prepair`.
        std::optional<std::string> ingHelp;
    };

    BonusBuilder();
    static BonusBuilder& instance();

    /// Per flight, before the world is built: which kinds still carry their hint.
    void prepair();

    /// The pick-up of a table key at a world point (px), or null for a key not in the table.
    EntityPtr createBonus(const std::string& key, platform::Point point);
    /// A speed-race marker of a marker code at a world point (px).
    EntityPtr createSpeedRaceBonus(std::int32_t type, platform::Point point);

    /// Key to kind; keys are picture symbols ("bns.SMoneyImg").
    std::map<std::string, Row> bonuses;

  private:
    /// px; a missing picture is an asset fault, and the object still works at this size.
    static constexpr platform::Point NO_PICTURE_SIZE{10.0, 10.0};

    /// A body that neither moves nor turns, with one sensor circle; on "Physic"'s world.
    static std::shared_ptr<platform::PhysicsBodyComponent> sensorBody(platform::Point size,
                                                                      platform::Point point,
                                                                      double radiusFactor,
                                                                      platform::Point offsetMetres,
                                                                      double density);
    std::string next(const char* prefix) { return prefix + std::to_string(++_next); }

    std::int32_t _next = 0;
};

}  // namespace velmorra
