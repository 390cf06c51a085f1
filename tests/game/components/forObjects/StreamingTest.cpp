#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/Level.h"
#include "game/WorldFixture.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/AiBgDecorComponent.h"
#include "game/components/forObjects/AiOjectsSpawnComponent.h"
#include "game/components/forRocket/DamaginComponent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"

namespace velmorra {
namespace {

using platform::Point;

/// Tells the sky's obstacles apart by their behaviours.
std::string kindOf(const platform::Entity& obstacle) {
    if (obstacle.hasComponent("ancol")) {
        return "storm";
    }
    const auto damage = obstacle.component<DamaginComponent>("DD");
    const double factor = damage ? damage->damageMod : 0;
    return factor == 3 ? "probe" : factor == 4 ? "airship" : factor == 6 ? "plane" : "other";
}

class StreamingTest : public WorldFixture {
  protected:
    StreamingTest() {
        ObstacleBuilder::instance().prepair();
        game->addComponent(spawner, "spawn");
    }
    static void frame() { platform::ProcessManager::instance().advance(platform::ProcessManager::kTick); }
    /// Obstacles alive now.
    static std::size_t obstacles() {
        std::size_t count = 0;
        for (const auto& entity : platform::EntityRegistry::instance().entities()) {
            count += entity->name().starts_with("obst") ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<AiOjectsSpawnComponent> spawner = std::make_shared<AiOjectsSpawnComponent>();
};

TEST_F(StreamingTest, CameraCells) {
    const struct {
        Point camera;
        std::int32_t column, row;
    } cases[] = {
        {{-1, -1}, -1, -1}, {{0, 0}, 0, -1}, {{-560, 0}, -2, -1}, {{0, -560}, 0, -2}, {{600, -1200}, 1, -3}};
    for (const auto& c : cases) {
        const auto cell = AiOjectsSpawnComponent::cellOf(c.camera);
        EXPECT_EQ(cell.column, c.column) << c.camera.x << "," << c.camera.y;
        EXPECT_EQ(cell.row, c.row) << c.camera.x << "," << c.camera.y;
    }
}

TEST_F(StreamingTest, WindowFillsFromRowMinusTwoAndKeepsFiveCellsAround) {
    lookAt({0, 0});
    frame();
    // The view in row -1 fills rows -3 and -2 of five columns.
    EXPECT_EQ(spawner->grid().cells().size(), 10U);
    lookAt({5 * 560, 0});
    frame();
    EXPECT_TRUE(spawner->grid().cells().contains({0, -2})) << "five columns away stays";
    lookAt({6 * 560, 0});
    frame();
    EXPECT_FALSE(spawner->grid().cells().contains({0, -2})) << "six columns away is released";
}

TEST_F(StreamingTest, DrawsMatchTheTablesChances) {
    // Sky segment 20 covers rows -22 to -27: storm 5, airship 10, plane 15, probe 10 in 100, so 60 % of
    // the draws make nothing. The view steps sideways along row -24 and the window is emptied after each
    // step, so every frame makes one obstacle draw in each of 25 fresh cells.
    std::map<std::string, int> made;
    int draws = 0;
    auto& registry = platform::EntityRegistry::instance();
    for (int column = 0; column < 100; ++column) {
        lookAt({column * 560.0 + 10, -24 * 560.0 + 600});
        frame();
        for (const auto& [cell, names] : spawner->grid().cells()) {
            ++draws;
            for (const auto& name : names) {
                const auto entity = registry.find(name);
                if (entity && name.starts_with("obst")) {
                    ++made[kindOf(*entity)];
                }
            }
        }
        spawner->clearAll();
    }
    ASSERT_EQ(draws, 2500);
    // Four standard deviations of the largest share's binomial count: under 3 points of share. The seed
    // is fixed, so the outcome is repeatable; any seed passes but about once in 15000 runs per kind.
    const double tolerance = 4 * std::sqrt(0.15 * 0.85 / draws);
    const std::map<std::string, double> chances = {
        {"storm", 0.05}, {"airship", 0.10}, {"plane", 0.15}, {"probe", 0.10}};
    for (const auto& [kind, chance] : chances) {
        EXPECT_NEAR(made[kind] / static_cast<double>(draws), chance, tolerance) << kind;
    }
    EXPECT_EQ(made.size(), chances.size()) << "nothing else is drawn there";
}

TEST_F(StreamingTest, DrawnPointsKeepAwayFromTheRocket) {
    // The rocket sits at the view's centre in sky segment 20, where most cells get something. A drawn
    // point nearer than 500 px moves sideways to 500 px on its own side; asteroid groups are not asked
    // for there, so every object made lies at least 500 px away.
    int moved = 0;
    auto& registry = platform::EntityRegistry::instance();
    for (int column = 0; column < 30; ++column) {
        const Point camera{column * 560.0 + 280, -24 * 560.0 + 300};
        lookAt(camera);
        rocketBody->setPosition(camera);
        frame();
        for (const auto& [cell, names] : spawner->grid().cells()) {
            for (const auto& name : names) {
                const auto entity = registry.find(name);
                ASSERT_TRUE(entity) << name;
                const Point at = entity->component<platform::PhysicsBodyComponent>("Spatial")->position();
                EXPECT_GE((at - camera).length(), AiOjectsSpawnComponent::KEEP_AWAY - 1e-3) << name;
                moved +=
                    std::abs(std::abs(at.x - camera.x) - AiOjectsSpawnComponent::KEEP_AWAY) < 1e-3 ? 1 : 0;
            }
        }
        spawner->clearAll();
    }
    EXPECT_GT(moved, 0) << "some points were drawn near the rocket and moved";
}

TEST_F(StreamingTest, ClearingDestroysAtOnceAndALeftCellGoesOnceOutOfSight) {
    auto& registry = platform::EntityRegistry::instance();
    const double row = -24 * 560.0 + 300;
    lookAt({280, row});
    frame();
    std::vector<std::string> made;
    for (const auto& [cell, names] : spawner->grid().cells()) {
        made.insert(made.end(), names.begin(), names.end());
    }
    ASSERT_FALSE(made.empty());

    spawner->clearAll();
    EXPECT_TRUE(spawner->grid().cells().empty());
    for (const auto& name : made) {
        EXPECT_FALSE(registry.find(name)) << name << " is destroyed at once";
    }
    frame();
    EXPECT_TRUE(spawner->grid().cells().empty()) << "the same camera cell fills nothing";
    lookAt({280 + 560, row});
    frame();
    EXPECT_EQ(spawner->grid().cells().size(), 25U) << "the next camera cell fills the whole window";

    // Six columns on, the first cells are let go: each object gets a removal component, numbered for
    // the run, and is handed to the destroyer at the next tick because it is far out of sight.
    const auto left = spawner->grid().cells().begin()->second;
    ASSERT_FALSE(left.empty());
    const auto first = registry.find(left.back());
    lookAt({280 + 7 * 560, row});
    frame();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isDestroyed()) << "released, not destroyed";
    EXPECT_TRUE(first->hasComponent("delComp1")) << "the last name of a cell is released first";
    tick(2);
    EXPECT_TRUE(first->isDestroyed());
}

TEST_F(StreamingTest, DecorFillsEachColumnFromTheTopAndDropsWhatLeavesTheWindow) {
    // Segment 0 serves the rows near the ground; one sure symbol puts a picture in every far cell.
    Level::instance().getPart(0)->decorFar = {{"BigNCloud_5Img", 100}};
    auto container = std::make_shared<platform::Sprite>();
    auto layer = platform::Entity::create();
    layer->addComponent(std::make_shared<platform::DisplayObjectRenderer>(container), "Img");
    auto far = std::make_shared<AiBgDecorComponent>("decorFar", 0.3, 3, -2, 0.5, 1, 0.5, 1, 0.55);
    layer->addComponent(far, "ai");
    layer->initialize("DecorFar");
    ASSERT_DOUBLE_EQ(far->partSize(), 240);

    /// The cells of the container's pictures, bottom picture first.
    const auto shownCells = [&] {
        std::vector<AiBgDecorComponent::Grid::Cell> out;
        for (const auto& child : container->children()) {
            for (const auto& [cell, bitmaps] : far->grid().cells()) {
                if (!bitmaps.empty() && bitmaps.front() == child) {
                    out.push_back(cell);
                }
            }
        }
        return out;
    };

    lookAt({5, 44});
    frame();
    std::vector<AiBgDecorComponent::Grid::Cell> expected;
    for (std::int32_t column = -3; column <= 3; ++column) {
        for (std::int32_t row = -4; row <= -2; ++row) {
            expected.push_back({column, row});
        }
    }
    EXPECT_EQ(shownCells(), expected);
    for (const auto& child : container->children()) {
        EXPECT_DOUBLE_EQ(child->alpha(), 0.55);
        EXPECT_GE(child->scaleX(), 0.5);
        EXPECT_LT(child->scaleX(), 1);
    }

    // Deep in the sky a step of one cell sideways drops a column of 7 and fills a new one on top.
    lookAt({5, -1000});
    frame();
    ASSERT_EQ(container->numChildren(), 49U);
    lookAt({5 + 240, -1000});
    frame();
    const auto cells = shownCells();
    ASSERT_EQ(cells.size(), 49U);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(cells[42 + k], (AiBgDecorComponent::Grid::Cell{4, -8 + static_cast<std::int32_t>(k)}));
    }
    EXPECT_FALSE(far->grid().cells().contains({-3, -5}));

    layer->removeComponent("ai");
    EXPECT_EQ(container->numChildren(), 0U) << "removing the layer takes its pictures off";
}

TEST_F(StreamingTest, ALongClimbStaysBounded) {
    // Decor layers as the flight build makes them, each on its own container.
    std::vector<std::shared_ptr<platform::Sprite>> layers;
    for (const auto& [name, table, factor, width] : {std::tuple{"DecorFar", "decorFar", 0.3, 3},
                                                     {"DecorNear", "decorNear", 0.55, 2},
                                                     {"DecorFront", "decorFront", 1.0, 1}}) {
        auto container = std::make_shared<platform::Sprite>();
        layers.push_back(container);
        auto layer = platform::Entity::create();
        layer->addComponent(std::make_shared<platform::DisplayObjectRenderer>(container), "Img");
        layer->addComponent(
            std::make_shared<AiBgDecorComponent>(table, factor, width, -2, 0.5, 1, 0.5, 1, 0.55), "ai");
        layer->initialize(name);
    }
    const auto effects = SoundManager::instance().getGroup(SoundManager::SFX);
    std::size_t mostEntities = 0, mostSounds = 0, mostBitmaps = 0, mostQueued = 0;
    std::size_t mostBodies = 0, mostShown = 0, mostScheduled = 0;
    const auto& world = *manager->world();
    auto& processes = platform::ProcessManager::instance();
    // Ten minutes of flight at 30 frames a second, up the whole sky at 200 px/s, swaying sideways.
    constexpr int kFrames = 10 * 60 * 30;
    for (int f = 0; f < kFrames; ++f) {
        const double height = 60000.0 * f / kFrames;
        const Point camera{1500 * std::sin(f / 300.0), -height};
        lookAt(camera);
        rocketBody->setPosition(camera);
        frame();
        mostEntities = std::max(mostEntities, platform::EntityRegistry::instance().size());
        mostSounds = std::max(mostSounds, effects ? effects->sounds().size() : 0);
        mostQueued = std::max(mostQueued, destroyer->entities.size());
        mostBodies = std::max(mostBodies, world.bodyCount());
        mostScheduled = std::max(mostScheduled, processes.scheduledCount());
        std::size_t shown = 0;
        for (const auto& [index, layer] : scene->layers()) {
            shown += layer->numChildren();
        }
        mostShown = std::max(mostShown, shown);
        std::size_t bitmaps = 0;
        for (const auto& layer : layers) {
            bitmaps += layer->numChildren();
        }
        mostBitmaps = std::max(mostBitmaps, bitmaps);
        ASSERT_LE(spawner->grid().cells().size(), 121U) << f;
    }
    // A window of 11 by 11 cells of at most 2 obstacles each, plus the flight's own entities.
    EXPECT_LE(mostEntities, 11U * 11U * 2U + 10U);
    EXPECT_LE(obstacles(), 11U * 11U * 2U);
    EXPECT_LE(mostSounds, 11U * 11U * 2U);
    EXPECT_LE(mostBitmaps, 7U * 7U + 5U * 5U + 3U * 3U);
    EXPECT_LE(mostQueued, 60U);
    // Every obstacle and pick-up has one body and one picture in the scene; the rocket's body is one more.
    EXPECT_LE(mostBodies, 11U * 11U * 3U + 1U);
    EXPECT_LE(mostShown, 11U * 11U * 3U + 3U);
    EXPECT_LE(mostScheduled, 5U * 5U * 3U) << "no more waits than one filling of the window asks for";
    EXPECT_GT(mostBitmaps, 0U) << "the decor did stream";
}

}  // namespace
}  // namespace velmorra
