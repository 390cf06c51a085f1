/*
 * Checks links that look up a component against the answer expected at that moment, while entities
 * are created, changed, destroyed and freed between the questions. The same link objects are used
 * throughout each test, so an answer wrongly remembered from an earlier step shows up as a
 * mismatch.
 */
#include "platform/entity/ComponentLink.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Run.h"

namespace {

using platform::Component;
using platform::ComponentLink;
using platform::Entity;
using platform::SiblingLink;

class Body : public Component {};
// A second component type, used to ask for the right names with the wrong type and to serve as the
// owner of a sibling link.
class Other : public Component {};

// The entity is initialized while still empty, so components added later join one that is already
// registered, unlike the first rocket below, which gets its body beforehand.
std::shared_ptr<Entity> live(const std::string& name) {
    auto entity = Entity::create();
    entity->initialize(name);
    return entity;
}

TEST(ComponentLink, AgreesWithAFreshLookupAfterEveryChangeToTheEntities) {
    platform::Run run;
    const ComponentLink<Body> link("Rocket", "Spatial");
    const ComponentLink<Other> wrongType("Rocket", "Spatial");
    std::shared_ptr<Entity> first;
    std::shared_ptr<Entity> second;
    std::shared_ptr<Entity> elsewhere;
    std::shared_ptr<Body> kept;
    std::shared_ptr<Body> moved;
    // The steps share the pointers above and each builds on the state the last one left, so their
    // order matters: the body can be moved only once there is a second rocket.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"no rocket yet", [] {}},
        {"a rocket with a body",
         [&] {
             first = Entity::create();
             first->addComponent(std::make_shared<Body>(), "Spatial");
             first->initialize("Rocket");
         }},
        {"a second rocket, younger",
         [&] { (second = live("Rocket"))->addComponent(std::make_shared<Body>(), "Spatial"); }},
        {"the first's body removed, still alive elsewhere",
         [&] {
             // Holding on to the removed body keeps it alive, so a link that merely noticed freed
             // components would still return it and fail.
             kept = first->component<Body>("Spatial");
             first->removeComponent("Spatial");
         }},
        {"a new body under the old name", [&] { first->addComponent(std::make_shared<Body>(), "Spatial"); }},
        {"the first rocket destroyed", [&] { first->destroy(); }},
        {"the body moved to another entity",
         [&] {
             // The same living body now belongs to "Debris", so asking for the Rocket's must give
             // null.
             moved = second->component<Body>("Spatial");
             second->removeComponent("Spatial");
             (elsewhere = live("Debris"))->addComponent(moved, "Spatial");
         }},
        {"the last rocket destroyed and freed",
         [&] {
             second->addComponent(std::make_shared<Body>(), "Spatial");
             second->destroy();
             second.reset();
         }},
    };
    for (const auto& [what, change] : steps) {
        change();
        const auto expected = platform::lookup<Body>("Rocket", "Spatial");
        EXPECT_EQ(link.get(), expected) << what;
        // The second question has had no change before it, so it covers the case where an answer
        // may be reused.
        EXPECT_EQ(link.get(), expected) << what << ", asked again";
        EXPECT_EQ(wrongType.get(), nullptr) << what;
    }
}

TEST(ComponentLink, SiblingLinkFollowsItsOwnersEntity) {
    platform::Run run;
    const SiblingLink<Body> link("Spatial");
    auto asker = std::make_shared<Other>();
    auto entity = live("bonus1");
    EXPECT_EQ(link.get(*asker), nullptr) << "on no entity";
    entity->addComponent(asker, "bonus");
    EXPECT_EQ(link.get(*asker), nullptr) << "no body yet";
    auto body = std::make_shared<Body>();
    entity->addComponent(body, "Spatial");
    EXPECT_EQ(link.get(*asker), body);
    entity->removeComponent("Spatial");
    auto replacement = std::make_shared<Body>();
    entity->addComponent(replacement, "Spatial");
    EXPECT_EQ(link.get(*asker), replacement) << "replaced under the same name";

    auto other = live("bonus2");
    auto otherBody = std::make_shared<Body>();
    other->addComponent(otherBody, "Spatial");
    // The asker has to leave its first entity before it can join the other, since adding a
    // component that sits on another entity is refused.
    entity->removeComponent(*asker);
    other->addComponent(asker, "bonus");
    EXPECT_EQ(link.get(*asker), otherBody) << "moved with its owner";
    // The test still holds the asker and the body, so the null must come from the destruction and
    // not from a freed component.
    other->destroy();
    EXPECT_EQ(link.get(*asker), nullptr) << "its entity destroyed";

    // An entity never registered is freed with both components still held elsewhere.
    auto loose = Entity::create();
    auto looseBody = std::make_shared<Body>();
    loose->addComponent(looseBody, "Spatial");
    loose->addComponent(asker, "bonus");
    EXPECT_EQ(link.get(*asker), looseBody);
    // This drops the entity's last owner while the asker lives on, so the link must not follow a
    // pointer to the freed entity.
    loose.reset();
    EXPECT_EQ(link.get(*asker), nullptr) << "its entity freed";
}

}  // namespace
