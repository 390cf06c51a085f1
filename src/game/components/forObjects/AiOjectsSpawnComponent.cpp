/*
 * Fills grid cells with obstacles and bonuses as the camera moves, and remembers what it made by
 * entity name only. When a cell leaves the window, release looks the names up and passes over
 * objects that are already gone. The others get a component that removes them later, whereas
 * clearAll has them destroyed on the spot.
 */
#include "game/components/forObjects/AiOjectsSpawnComponent.h"

#include <memory>
#include <optional>

#include "game/Level.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/DeleteOnLeavingZoneComponent.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/forObjects/WorldPlaces.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Run.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

namespace {

constexpr double kCell = ObstacleBuilder::GRID_CELL;
constexpr const char* kGroupKey = "randAst";

/// Names the removal components for the whole run.
struct RemovalCount {
    std::int32_t next = 0;
};

/// One draw from a table: a key with its chance, or nothing.
std::optional<std::string> drawFrom(const LevelPartData::Table& table) {
    return LevelPartData::draw(table, platform::Random::shared().next());
}

}  // namespace

AiOjectsSpawnComponent::Grid::Cell AiOjectsSpawnComponent::cellOf(platform::Point camera) {
    // With 560 px cells, x of -1 gives column -1 and x of 1 gives column 0; without the shift both
    // would give 0. y is shifted whatever its sign, so -100 gives row -1 and -600 gives row -2.
    const double x = camera.x < 0 ? camera.x - kCell : camera.x;
    return {platform::toInt32(x / kCell), platform::toInt32((camera.y - kCell) / kCell)};
}

void AiOjectsSpawnComponent::onFrame(double) {
    _grid.moveTo(
        cellOf(WorldPlaces::camera()), [this](Grid::Cell cell) { return fill(cell); },
        [](Grid::Cell, const Names& names) { release(names); });
}

AiOjectsSpawnComponent::Names AiOjectsSpawnComponent::fill(Grid::Cell cell) const {
    Names names;
    const auto rocket = WorldPlaces::rocket();
    Level& level = Level::instance();
    // The segment follows the cell's own height, not the camera's: row -2 asks for the one at
    // 1120.
    const auto part = level.getPart(level.segmentAt(-kCell * cell.row));
    if (!part) {
        return names;
    }
    ObstacleBuilder& obstacles = ObstacleBuilder::instance();
    auto& random = platform::Random::shared();
    const auto place = [&] {
        platform::Point point;
        point.x = platform::toInt32(kCell * (cell.column + random.next()));
        point.y = platform::toInt32(kCell * (cell.row + random.next()));
        if (rocket) {
            const platform::Point at = rocket->position();
            // A point too near keeps its y and moves out on the side it already lies on: with the
            // rocket at x 1000, a point at 900 goes to 500, even if that is outside the cell. A
            // point with the rocket's own x goes right.
            if ((point - at).length() < KEEP_AWAY) {
                point.x = point.x < at.x ? at.x - KEEP_AWAY : at.x + KEEP_AWAY;
            }
        }
        return point;
    };
    const auto keep = [&names](const std::shared_ptr<platform::Entity>& made) {
        if (made) {
            names.push_back(made->name());
        }
    };
    for (std::int32_t k = 0; k < part->obstaclesNum; ++k) {
        const auto key = drawFrom(part->obstacles);
        if (!key) {
            continue;
        }
        // A group is given the whole cell instead of a point from place, so the distance kept from
        // the rocket is not applied here. Its members are recorded one by one.
        if (*key == kGroupKey) {
            for (const auto& made : obstacles._createRandObst(*key, cell.column, cell.row, kCell, kCell)) {
                keep(made);
            }
            continue;
        }
        keep(obstacles.createObstacle(*key, place()));
    }
    for (std::int32_t k = 0; k < part->bonusesNum; ++k) {
        if (const auto key = drawFrom(part->bonuses)) {
            keep(WorldLinks::createBonus(*key, place()));
        }
    }
    return names;
}

void AiOjectsSpawnComponent::release(const Names& names) {
    auto& registry = platform::EntityRegistry::instance();
    auto& count = platform::Run::current().single<RemovalCount>();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (auto entity = registry.find(*name)) {
            entity->addComponent(std::make_shared<DeleteOnLeavingZoneComponent>(),
                                 "delComp" + std::to_string(++count.next));
        }
    }
}

void AiOjectsSpawnComponent::clearAll() {
    auto& registry = platform::EntityRegistry::instance();
    // Objects of cells released earlier are no longer in the grid, so they are left to the removal
    // component they were given.
    _grid.clear([&registry](Grid::Cell, const Names& names) {
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            registry.destroy(*name);
        }
    });
}

void AiOjectsSpawnComponent::onRemove() {
    // The entities stay in the world; only the record of them goes, along with the last camera
    // cell.
    _grid.reset();
}

}  // namespace velmorra
