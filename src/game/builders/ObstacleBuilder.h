#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "settings/GameSettings.h"

namespace platform {
class Entity;
class PhysicsBodyComponent;
}  // namespace platform

namespace velmorra {

/// Turns an obstacle key of the segment tables ("obs.PlaneImg") into a floating physics entity at a
/// world point: its art, its collision outline from the art's markers, its weight and damping, its
/// hover engine and the contact behaviours its kind calls for. One for the run (`instance`); the kinds
/// are fixed data. Each flight's start calls `prepair`.
class ObstacleBuilder {
  public:
    using EntityPtr = std::shared_ptr<platform::Entity>;
    /// Adds one behaviour to a new obstacle and hands it on.
    using Attacher = EntityPtr (*)(EntityPtr);

    enum class Factory { None, Simple, Random, Multi };
    enum Flag : unsigned { kAlly = 1U, kUfo = 2U, kSensor = 4U, kDirRand = 8U };

    /// One obstacle kind; zero or empty means "not set".
    struct Kind {
        Factory func = Factory::None;
        /// Art symbol; empty: the key itself.
        std::string img;
        /// Contact damage factor ("DD" when above 0).
        double damage = 0;
        /// Body mass; 0 keeps what the shapes weigh.
        double weight = 0;
        /// Engine shut-off power ("Shock" when non-zero).
        double shock = 0;
        /// Degrees per tick back toward upright.
        double stabilize = 0;
        /// Drift, px/s added per tick ("hmove" when non-zero).
        double horSpeed = 0;
        /// Sound played in a loop near the rocket ("snd").
        std::string sound;
        std::int32_t radar = 4;
        unsigned flags = 0;
        std::vector<Attacher> compFunc;
        double angDump = 0;
        double linDump = 0;
        /// Body size in px in place of the art's.
        double width = 0;
        double height = 0;
        /// The in-flight hint while it is unseen; set by `prepair`.
        std::string ingHelp;
        /// Group rows: the keys to choose from and the count range.
        std::vector<std::string> obj;
        std::int32_t min = 0;
        std::int32_t max = 0;

        bool has(Flag flag) const { return (flags & flag) != 0; }
    };

    /// The cell of the spawn grid, px (560).
    static constexpr double GRID_CELL = GameSettings::PART_WIDTH * GameSettings::OBST_PARTS_MOD;

    ObstacleBuilder();
    static ObstacleBuilder& instance();

    /// Per flight: the hit counters and rewards as the profile stands, and which kinds still carry a
    /// hint.
    void prepair();

    /// The obstacle of `key` at a world point (px), named `name` or "obst" + the next number; null for
    /// a key that makes no entity.
    EntityPtr createObstacle(const std::string& key, platform::Point position, const std::string& name = {});
    /// The obstacles of group row `key` at random places inside grid cell (column, row).
    std::vector<EntityPtr> _createRandObst(const std::string& key, std::int32_t column, std::int32_t row,
                                           double cellWidth, double cellHeight);
    /// A challenge's checkpoint marks, both named "Checkpoint".
    EntityPtr createCheckpoint(platform::Point position);
    EntityPtr createVerticalCheckpoint(platform::Point position);

    static EntityPtr addSpeedUp(EntityPtr entity);
    static EntityPtr addTeleport(EntityPtr entity);
    static EntityPtr addAnimOnCollide(EntityPtr entity);
    static EntityPtr addGravityIn(EntityPtr entity);
    static EntityPtr addGravityOut(EntityPtr entity);

    const std::map<std::string, Kind, std::less<>>& kinds() const { return obstacles; }
    bool addsObjHit() const { return _addOnObjHit; }
    std::int32_t ufoReward() const { return _addOnUFOHit; }

  private:
    EntityPtr _createSimpleObst(const Kind& row, const std::string& key, const std::string& name,
                                platform::Point position);
    void addBehaviours(platform::Entity& entity, const Kind& row, double direction) const;
    EntityPtr checkpoint(const char* art, platform::Point position, bool turns);
    std::string _next();

    std::map<std::string, Kind, std::less<>> obstacles;
    bool _addOnObjHit = false;
    std::int32_t _addOnUFOHit = 0;
    /// Lives with the builder, so names keep counting across flights.
    std::int32_t next = 0;
};

}  // namespace velmorra
