/*
 * Names queued for destruction wait until the destroyer's next tick, which destroys the entities
 * found under them and empties the queue. The fixture puts the destroyer on an initialized entity,
 * so advancing the process manager by one tick runs one pass. The tests fix what a pass does with
 * repeated names, unknown names and several entities of one name.
 */
#include "game/components/gameHelpers/EntityDestroyerComponent.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"

namespace velmorra {
namespace {

class EntityDestroyerTest : public testing::Test {
  protected:
    EntityDestroyerTest() {
        auto game = platform::Entity::create();
        game->addComponent(destroyer, "destroyer");
        game->initialize("game");
    }
    // The result may be dropped: an initialized entity stays findable by its name until it is
    // destroyed.
    static std::shared_ptr<platform::Entity> make(const std::string& name) {
        auto entity = platform::Entity::create();
        entity->initialize(name);
        return entity;
    }
    static bool alive(const std::string& name) {
        return platform::EntityRegistry::instance().find(name) != nullptr;
    }
    static void tick() { platform::ProcessManager::instance().advance(platform::ProcessManager::kTick); }

    platform::Run run;
    std::shared_ptr<EntityDestroyerComponent> destroyer = std::make_shared<EntityDestroyerComponent>();
};

TEST_F(EntityDestroyerTest, DestroysQueuedNamesAtItsTickAndForgetsThem) {
    make("obst1");
    make("obst2");
    // The static queue() and addEntity() feed the same pass. A name queued twice and a name nobody
    // bears must both go through it harmlessly.
    EntityDestroyerComponent::queue("obst1");
    destroyer->addEntity("obst2");
    destroyer->addEntity("obst2");
    destroyer->addEntity("gone");
    EXPECT_TRUE(alive("obst1")) << "nothing goes before the tick";
    tick();
    EXPECT_FALSE(alive("obst1"));
    EXPECT_FALSE(alive("obst2"));
    EXPECT_TRUE(destroyer->entities.empty()) << "every name leaves with the pass that handled it";
}

TEST_F(EntityDestroyerTest, ALaterNamesakeSurvives) {
    // The challenge marks all share one name: a mark destroyed once must not take its successor.
    make("Checkpoint");
    destroyer->addEntity("Checkpoint");
    destroyer->addEntity("Checkpoint");
    tick();
    EXPECT_FALSE(alive("Checkpoint"));
    // Were the second request still waiting, one of the two following ticks would destroy this new
    // entity.
    make("Checkpoint");
    tick();
    tick();
    EXPECT_TRUE(alive("Checkpoint"));
}

TEST_F(EntityDestroyerTest, TwoLiveNamesakesQueuedTwiceLoseOnlyTheOldest) {
    // Both pointers are kept because a lookup by name cannot tell the two apart.
    auto first = make("Checkpoint");
    auto second = make("Checkpoint");
    destroyer->addEntity("Checkpoint");
    destroyer->addEntity("Checkpoint");
    tick();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(second->isDestroyed());
}

}  // namespace
}  // namespace velmorra
