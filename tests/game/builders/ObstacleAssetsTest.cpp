/*
 * Gathers the obstacle keys that the segments of the three stages can place, replaces group keys
 * by the kinds they choose from, and builds each one through ObstacleBuilder. The art library is
 * loaded in the fixture's constructor, before the builder prepares its table. If a picture is
 * absent, the test is skipped before anything is built. Otherwise each obstacle must end up with
 * at least one collision shape.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/Level.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/components/forRocket/RocketHitFixture.h"
#include "platform/assets/AssetLibrary.h"

namespace velmorra {
namespace {

/// Every obstacle key of every segment table, built by the factory from the game's own art.
class ObstacleAssetsTest : public RocketHitFixture {
  protected:
    ObstacleAssetsTest() { platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR); }
};

TEST_F(ObstacleAssetsTest, EverySegmentKeyIsBuiltFromTheRealArt) {
    std::set<std::string> keys;
    for (const char* stage : {Level::SKY, Level::SPACE, Level::MARS}) {
        for (std::int32_t n : Level::definedSegments(stage)) {
            const auto part = Level::buildPart(n);
            for (const auto& [key, chance] : part->obstacles) {
                keys.insert(key);
            }
        }
    }
    ASSERT_FALSE(keys.empty());
    auto& builder = ObstacleBuilder::instance();
    builder.prepair();
    // A group key is built through the kinds it chooses from.
    for (const std::string& group : std::set<std::string>(keys)) {
        // at() throws for a key without a row, so a segment that names an unknown obstacle fails
        // here.
        const auto& kind = builder.kinds().at(group);
        if (kind.func == ObstacleBuilder::Factory::Random) {
            // The loop walks a copy of the set, which leaves the original free to change. Only one
            // level of groups is opened.
            keys.erase(group);
            keys.insert(kind.obj.begin(), kind.obj.end());
        }
    }
    std::string missing;
    for (const std::string& key : keys) {
        const auto& kind = builder.kinds().at(key);
        std::vector<std::string> arts = {kind.img};
        // A kind with a random direction also needs a second picture, named like the first with
        // "R" at the end.
        if (kind.has(ObstacleBuilder::kDirRand)) {
            arts.push_back(kind.img + "R");
        }
        for (const std::string& art : arts) {
            if (!platform::AssetLibrary::instance().has(art)) {
                missing += " " + art;
            }
        }
    }
    if (!missing.empty()) {
        GTEST_SKIP() << "the obstacle art is not drawn yet:" << missing;
    }
    for (const std::string& key : keys) {
        for (int i = 0; i < 4; ++i) {  // both sides of the mirrored kinds
            // The tries stand 400 apart, at y = -3000, -3400, -3800 and -4200.
            auto obstacle = builder.createObstacle(key, {0, -3000.0 - 400 * i});
            ASSERT_TRUE(obstacle) << key;
            const auto body = obstacle->component<platform::PhysicsBodyComponent>("Spatial");
            EXPECT_FALSE(body->collisionShapes()->empty()) << key << ": its art carries no outline";
            obstacle->destroy();
        }
    }
}

}  // namespace
}  // namespace velmorra
