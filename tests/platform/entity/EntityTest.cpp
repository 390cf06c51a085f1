/*
 * Checks the life of an entity: components are added under names, registered when the entity is
 * initialized, and removed when it is destroyed. Probes write each add, tick and remove to one
 * shared log, so a single comparison shows both what happened and in what order, even across
 * several entities. The later tests make changes from inside a running hook, tick or listener,
 * where the entity or component at work may be removed under its own caller.
 */
#include "platform/entity/Entity.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/Recorder.h"

namespace {

using entitytest::FrameProbe;
using entitytest::Log;
using entitytest::Probe;
using platform::Entity;
using platform::EntityEvent;
using platform::EntityRegistry;
using platform::ProcessManager;

class EntityTest : public ::testing::Test {
  protected:
    std::shared_ptr<Probe> probe(const std::string& label, double priority = 0.0) {
        return std::make_shared<Probe>(log, label, priority);
    }
    // Each label is both the component's name and what its probe logs. Components are added before
    // the entity is initialized, so their "add" lines appear together at initialize, in the order
    // of the labels.
    std::shared_ptr<Entity> entityWith(const std::string& name, std::initializer_list<std::string> labels) {
        auto entity = Entity::create();
        for (const std::string& label : labels) {
            entity->addComponent(probe(label), label);
        }
        entity->initialize(name);
        return entity;
    }
    // Hands over exactly one tick's time, so each call runs one tick.
    void tick() { ProcessManager::instance().advance(ProcessManager::kTick); }

    platform::Run run;
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(EntityTest, ComponentsRegisterWhenTheEntityIsInitializedInTheOrderAdded) {
    auto entity = Entity::create();
    entity->addComponent(probe("b"), "B");
    entity->addComponent(probe("a"), "A");
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(EntityRegistry::instance().find("Rocket"), nullptr);

    entity->initialize("Rocket");
    EXPECT_EQ(*log, (Log{"add b", "add a"}));
    EXPECT_EQ(EntityRegistry::instance().find("Rocket"), entity);

    // The entity is registered by now, so this component is added to the log at once instead of
    // waiting for initialize.
    entity->addComponent(probe("c"), "C");
    EXPECT_EQ(log->back(), "add c");
    EXPECT_EQ(entity->componentNames(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(EntityTest, LookupsAreTypedAndGiveNullForWhatIsMissing) {
    auto entity = entityWith("Rocket", {"HP"});
    EXPECT_NE(platform::lookup<Probe>("Rocket", "HP"), nullptr);
    // A component does stand under this name, but of another type, which gives null just as a
    // missing name does.
    EXPECT_EQ(platform::lookup<FrameProbe>("Rocket", "HP"), nullptr);
    EXPECT_EQ(platform::lookup<Probe>("Rocket", "Engine"), nullptr);
    EXPECT_EQ(platform::lookup<Probe>("game", "HP"), nullptr);
    EXPECT_EQ(entity->component<Probe>("HP")->sibling<Probe>("HP"), entity->component<Probe>("HP"));

    entity->destroy();
    EXPECT_EQ(platform::lookup<Probe>("Rocket", "HP"), nullptr);
}

TEST_F(EntityTest, AddingRefusesATakenNameAComponentOnAnotherEntityAndADestroyedEntity) {
    auto first = entityWith("first", {"x"});
    auto second = entityWith("second", {});
    const auto taken = first->component("x");

    EXPECT_FALSE(first->addComponent(probe("other"), "x"));
    EXPECT_FALSE(second->addComponent(taken, "y"));
    EXPECT_EQ(first->component("x"), taken);
    second->destroy();
    EXPECT_FALSE(second->addComponent(probe("late"), "late"));
    // None of the refused components was registered, so the last line is still the one from
    // setting up the first entity.
    EXPECT_EQ(log->back(), "add x");
}

TEST_F(EntityTest, ResetTellsRegisteredComponentsOfEachChange) {
    struct Counting : platform::Component {
        int resets = 0;
        void onReset() override { ++resets; }
    };
    auto entity = Entity::create();
    auto counting = std::make_shared<Counting>();
    entity->addComponent(counting, "counting");
    entity->addComponent(probe("p"), "p");
    EXPECT_EQ(counting->resets, 0);
    entity->initialize("e");
    EXPECT_EQ(counting->resets, 1);
    entity->removeComponent("p");
    entity->addComponent(probe("q"), "q");
    // Initialize counts once although it registers two components; the removal and the later add
    // count once each: 1 + 1 + 1 = 3.
    EXPECT_EQ(counting->resets, 3);
}

TEST_F(EntityTest, DestroyRemovesComponentsNewestFirstAndDestroyAllGoesNewestFirst) {
    auto older = entityWith("older", {"o1", "o2"});
    auto newer = entityWith("newer", {"n1"});
    log->clear();
    EntityRegistry::instance().destroyAll();
    EXPECT_EQ(*log, (Log{"remove n1", "remove o2", "remove o1"}));
    EXPECT_EQ(EntityRegistry::instance().size(), 0u);
    // The test's pointer keeps the object itself alive, so it can still be asked after leaving the
    // registry.
    EXPECT_TRUE(older->isDestroyed());
}

TEST_F(EntityTest, RemoveHooksMayDestroyOtherEntitiesDuringDestroyAll) {
    auto victim = entityWith("victim", {"v"});
    auto killer = entityWith("killer", {"k"});
    // The killer is newer and so goes first. Its hook destroys the victim, which destroyAll has
    // yet to reach, and then its own entity, whose destruction is already under way; one "remove"
    // line for each shows that neither is taken apart twice.
    killer->component<Probe>("k")->onRemoveDo = [](Probe& self) {
        EntityRegistry::instance().destroy("victim");
        self.entity()->destroy();
    };
    log->clear();
    EntityRegistry::instance().destroyAll();
    EXPECT_EQ(*log, (Log{"remove k", "remove v"}));
    EXPECT_EQ(EntityRegistry::instance().size(), 0u);
}

TEST_F(EntityTest, NamesSharedByEntitiesFindTheOldestStillAlive) {
    auto first = entityWith("rock", {});
    auto second = entityWith("rock", {});
    EXPECT_EQ(EntityRegistry::instance().find("rock"), first);
    // Destroying by name takes just one entity, the one that find would give, so the second rock
    // is left.
    EntityRegistry::instance().destroy("rock");
    EXPECT_EQ(EntityRegistry::instance().find("rock"), second);
}

TEST_F(EntityTest, ComponentsMayRemoveThemselvesAnotherAndTheirEntityInMidTick) {
    auto entity = entityWith("e", {"self", "other", "victim", "last"});
    auto bystander = entityWith("bystander", {"b"});
    // A weak pointer, since a shared one would itself keep the component alive and hide whether it
    // was freed.
    std::weak_ptr<Probe> selfWeak = entity->component<Probe>("self");
    entity->component<Probe>("self")->onTickDo = [](Probe& p) {
        p.entity()->removeComponent(p);
        // Still alive until its tick returns.
        EXPECT_EQ(p.label(), "self");
    };
    entity->component<Probe>("other")->onTickDo = [](Probe& p) {
        p.entity()->removeComponent("victim");
        EntityRegistry::instance().destroy("e");
        EXPECT_EQ(p.entity(), nullptr);
    };
    // With the test's pointer gone, destroying "e" in mid tick can free the entity while one of
    // its components is still running.
    entity.reset();
    log->clear();

    tick();
    // "other" removes "victim" by hand and then destroys the entity, which removes what is left
    // newest first: "last", then "other" itself. Neither "victim" nor "last" gets its tick, and
    // the bystander still has its turn in the same pass.
    EXPECT_EQ(*log,
              (Log{"self", "remove self", "other", "remove victim", "remove last", "remove other", "b"}));
    EXPECT_TRUE(selfWeak.expired());
    EXPECT_EQ(EntityRegistry::instance().find("e"), nullptr);

    log->clear();
    tick();
    EXPECT_EQ(*log, (Log{"b"}));
}

TEST_F(EntityTest, ListenersHearEventsByTypeAndMayDestroyTheSender) {
    auto sender = entityWith("Rocket", {});
    auto listener = std::make_shared<int>(0);
    // Only the addresses of these serve as tags; they tell apart two listeners that have the same
    // owner and event type.
    static const char kFirst = 0, kSecond = 0;
    std::vector<std::string> heard;
    sender->addListener("destroyed", listener, &kFirst, [&](const EntityEvent& event) {
        heard.push_back(event.type());
        EntityRegistry::instance().destroy("Rocket");
    });
    sender->addListener("destroyed", listener, &kSecond,
                        [&](const EntityEvent&) { heard.push_back("second"); });
    sender->addListener("landed", listener, &kFirst, [&](const EntityEvent&) { heard.push_back("landed"); });
    std::weak_ptr<Entity> weak = sender;
    sender.reset();

    // The locked pointer lives until the end of this statement, so the sender outlasts the destroy
    // made by its first listener, the second still hears the event, and the entity is freed right
    // after.
    weak.lock()->send("destroyed");
    EXPECT_EQ(heard, (std::vector<std::string>{"destroyed", "second"}));
    EXPECT_TRUE(weak.expired());
}

TEST_F(EntityTest, ListenersLapseWithTheirOwner) {
    auto sender = entityWith("game", {});
    auto owner = std::make_shared<int>(0);
    static const char kTag = 0;
    int calls = 0;
    sender->addListener("landed", owner, &kTag, [&](const EntityEvent&) { ++calls; });
    // Same type, owner and tag as the line before, so the two count as one listener and a send
    // calls it once.
    sender->addListener("landed", owner, &kTag, [&](const EntityEvent&) { ++calls; });
    sender->send("landed");
    owner.reset();
    sender->send("landed");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sender->hasListeners("landed"));
}

}  // namespace
