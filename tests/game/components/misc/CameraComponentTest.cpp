/*
 * Checks how a camera component turns the position and speed of a rocket's body into the zoom and
 * position of a scene, and how its sweep to the rocket's head ends. The fixture sets up the
 * physics manager and the scene first, then puts body and camera on one entity. Each test sets the
 * body's state, calls the camera's tick by hand and reads the scene or the moveToHead flag.
 * ProcessManager is not advanced here, so the outcome depends on the camera's own step.
 */
#include "game/components/misc/CameraComponent.h"

#include <gtest/gtest.h>

#include "game/builders/RocketBuilder.h"
#include "game/components/misc/PhysicsManagerComponent.h"
#include "game/events/GameEvent.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/Entity.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/Scene.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {
namespace {

/// A rocket body in a still world, followed by a camera over a 480 by 540 scene.
class CameraComponentTest : public testing::Test {
  public:
    CameraComponentTest() {
        manager = std::make_shared<PhysicsManagerComponent>();
        auto physic = platform::Entity::create();
        physic->addComponent(manager, "Manager");
        physic->initialize("Physic");
        manager->setGravity({0, 0});
        platform::SceneView view;
        view.container = viewHost;
        scene = platform::Scene::setUp(view, "SceneView");
        body = std::make_shared<platform::PhysicsBodyComponent>(manager);
        body->setCanRotate(false);
        body->setMass(1);
        rocket = platform::Entity::create();
        rocket->addComponent(body, "Spatial");
        rocket->addComponent(camera, "Camera");
        rocket->initialize("Rocket");
    }
    // Calls the camera directly instead of advancing ProcessManager, so one call is exactly one
    // camera step of kTickSeconds.
    void tick() { camera->onTick(platform::ProcessManager::kTickSeconds); }

    // Members are built in this order and destroyed in reverse, so the run exists before the other
    // members and outlives them.
    platform::Run run;
    std::shared_ptr<platform::Sprite> viewHost = std::make_shared<platform::Sprite>();
    std::shared_ptr<PhysicsManagerComponent> manager;
    std::shared_ptr<platform::Scene> scene;
    std::shared_ptr<platform::PhysicsBodyComponent> body;
    std::shared_ptr<CameraComponent> camera = std::make_shared<CameraComponent>();
    std::shared_ptr<platform::Entity> rocket;
};

TEST_F(CameraComponentTest, AtRestTheLowerLimitKeepsTheGroundInView) {
    body->setPosition({2, 148});
    tick();
    EXPECT_DOUBLE_EQ(scene->zoom(), 1);
    // The scene moves opposite to the view: x is -(2 + 15) = -17, while y stops at 0 instead of
    // following the body down to 148.
    EXPECT_EQ(scene->position(), (platform::Point{-17, 0}));
}

TEST_F(CameraComponentTest, ClimbingFastZoomsOutAndLooksAhead) {
    body->setPosition({0, -5000});
    body->setLinearVelocity({0, -1000});
    tick();
    EXPECT_NEAR(scene->zoom(), 0.5, 1e-6);  // the body keeps its speed in single precision
    // The view's centre shows the world point 310 px above the rocket, 15 px to its right.
    const platform::Point centre = {-scene->position().x, -scene->position().y};
    EXPECT_DOUBLE_EQ(centre.x, 15);
    EXPECT_NEAR(centre.y, -5000 - 310, 1);  // the scene keeps whole pixels
}

TEST_F(CameraComponentTest, SweepToTheHeadEndsOnItsEleventhTickWithOneReadyEvent) {
    RocketBuilder::state().headImg = std::make_shared<platform::MovieClip>();
    body->setPosition({0, -5000});
    int ready = 0;
    rocket->addListener(GameEvent::CAMERA_READY, camera, &ready,
                        [&ready](const platform::EntityEvent&) { ++ready; });
    camera->moveToHead = true;
    // Ten ticks must leave the sweep unfinished. The eleventh clears the flag, and the twelfth
    // shows that a finished sweep does not send the event again.
    for (int i = 0; i < 10; ++i) {
        tick();
    }
    EXPECT_TRUE(camera->moveToHead);
    tick();
    EXPECT_FALSE(camera->moveToHead);
    tick();
    EXPECT_EQ(ready, 1);
}

TEST_F(CameraComponentTest, WithoutAHeadClipTheSweepEndsAtOnceWithoutReadyEvent) {
    // Cleared explicitly because the clip is held in the builder's state, not in the fixture.
    RocketBuilder::state().headImg = nullptr;
    int ready = 0;
    rocket->addListener(GameEvent::CAMERA_READY, camera, &ready,
                        [&ready](const platform::EntityEvent&) { ++ready; });
    camera->moveToHead = true;
    tick();
    EXPECT_FALSE(camera->moveToHead);
    EXPECT_EQ(ready, 0);
}

}  // namespace
}  // namespace velmorra
