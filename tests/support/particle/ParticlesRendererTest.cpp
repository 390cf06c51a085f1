/*
 * Mounts a particle renderer beside a physics body on one entity and advances the process manager
 * tick by tick. On each tick the renderer reads the "Spatial" body, moves its emitters to the
 * body's position plus the turned offset, and steps them, which adds, ages and removes particles
 * and their sprites. Because emitters move and particles do not, puffs stay where they were
 * emitted. The tests check placement, stopping and restarting, a missing body, and the list of
 * emitters.
 */
#include "support/particle/ParticlesRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Run.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/entity/Entity.h"
#include "platform/entity/ProcessManager.h"
#include "platform/particles/AgeAction.h"
#include "platform/particles/DeathAction.h"
#include "platform/particles/ImageInitializer.h"
#include "platform/particles/LifeInitializer.h"
#include "platform/particles/PositionInitializer.h"
#include "platform/particles/SteadyClock.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "support/particle/PointParticleEmitter.h"

namespace velmorra {
namespace {

using platform::Point;

/// One particle per step at the emission point, living 4 steps, each drawn by a sprite.
std::shared_ptr<PointParticleEmitter> puffer(const std::string& name = "") {
    // A steady clock of 1 gives one new particle per step, which makes particle counts equal to
    // step counts until the first one dies.
    auto emitter = std::make_shared<PointParticleEmitter>(std::make_shared<platform::SteadyClock>(1));
    emitter->setName(name);
    emitter->addInitializer(
        std::make_shared<platform::ImageInitializer>([] { return std::make_shared<platform::Sprite>(); }));
    // The emitter's own point is handed over once, and later particles still appear wherever the
    // emitter has moved by then.
    emitter->addInitializer(std::make_shared<platform::PositionInitializer>(emitter->singlePoint()));
    // A spread of 0 makes each life exactly 4. The age action already runs in the step that emits
    // the particle, so after that step it has 3 left.
    emitter->addInitializer(std::make_shared<platform::LifeInitializer>(platform::UniformRandom(4, 0)));
    emitter->addAction(std::make_shared<platform::AgeAction>());
    emitter->addAction(std::make_shared<platform::DeathAction>());
    return emitter;
}

/// A renderer with one emitter on an entity whose "Spatial" body stands at (100, -500), turned 90°.
struct ParticlesRendererTest : ::testing::Test {
    // The body and renderer are joined to the entity before initialize(), under the names the
    // tests use; the renderer finds the body as "Spatial".
    ParticlesRendererTest() {
        body->setPosition({100, -500});
        body->setRotation(90);
        renderer->setEmitterOffset({0, 20});
        renderer->addEmitter(emitter);
        rocket->addComponent(body, "Spatial");
        rocket->addComponent(renderer, "bodyFire");
        rocket->initialize("Rocket");
    }
    void frame() { platform::ProcessManager::instance().advance(platform::ProcessManager::kTick); }
    // The cast is to a reference, so a display object that is no container throws here instead of
    // giving a null to follow.
    platform::DisplayObjectContainer& container() const {
        return dynamic_cast<platform::DisplayObjectContainer&>(*renderer->displayObject());
    }

    // Declared first, so it is built before the entity and components below and destroyed after
    // them.
    platform::Run run;
    std::shared_ptr<platform::Entity> rocket = platform::Entity::create();
    std::shared_ptr<platform::PhysicsBodyComponent> body =
        std::make_shared<platform::PhysicsBodyComponent>(nullptr);
    std::shared_ptr<ParticlesRenderer> renderer = std::make_shared<ParticlesRenderer>();
    std::shared_ptr<PointParticleEmitter> emitter = puffer();
};

TEST_F(ParticlesRendererTest, PlacesTheEmitterAtTheOffsetTurnedWithTheBodyAndStepsItOncePerFrame) {
    frame();
    // The offset (0, 20) turned by 90 degrees becomes (-20, 0), and 100 - 20 = 80 with y
    // unchanged. Unturned, below, it gives (100, -500 + 20) = (100, -480).
    EXPECT_NEAR(emitter->position().x, 80, 1e-9);
    EXPECT_NEAR(emitter->position().y, -500, 1e-9);
    ASSERT_EQ(emitter->particles().size(), 1U);
    EXPECT_NEAR(emitter->particles().front().x, 80, 1e-9);
    body->setRotation(0);
    frame();
    EXPECT_NEAR(emitter->position().x, 100, 1e-9);
    EXPECT_NEAR(emitter->position().y, -480, 1e-9);
    EXPECT_EQ(emitter->particles().size(), 2U);
    EXPECT_EQ(container().numChildren(), 2U);
    EXPECT_EQ(container().x(), 0) << "the particles live in scene coordinates";
}

TEST_F(ParticlesRendererTest, StoppedEmittersRunOutAndStartedOnesPuffAgain) {
    frame();
    frame();
    renderer->stopAllEmiters();
    // The younger particle has 3 steps left when emission stops, so four frames outlast both.
    // Their sprites must leave the container with them.
    for (int i = 0; i < 4; ++i) {
        frame();
    }
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_EQ(container().numChildren(), 0U);
    renderer->startAllEmiters();
    frame();
    EXPECT_EQ(emitter->particles().size(), 1U);
}

TEST_F(ParticlesRendererTest, AnEmitterThatRanOutPuffsWhereTheBodyIsWhenStartedAgain) {
    frame();
    renderer->stopAllEmiters();
    for (int i = 0; i < 6; ++i) {
        frame();
    }
    ASSERT_TRUE(emitter->particles().empty());
    // The body moves while the emitter is empty and stopped. The first puff after the restart must
    // use the new place, (-40, 300 + 20), so the emitter has to be moved before it emits.
    body->setRotation(0);
    body->setPosition({-40, 300});
    renderer->startAllEmiters();
    frame();
    ASSERT_EQ(emitter->particles().size(), 1U);
    EXPECT_NEAR(emitter->particles().front().x, -40, 1e-9);
    EXPECT_NEAR(emitter->particles().front().y, 320, 1e-9);
}

// Without the body the renderer neither moves nor steps its emitters: two more frames add no
// particle, and the one there keeps the life of 3 it had after its first step.
TEST_F(ParticlesRendererTest, WithoutASpatialBodyNothingMovesOrSteps) {
    frame();
    rocket->removeComponent("Spatial");
    const Point before = emitter->position();
    frame();
    frame();
    EXPECT_EQ(emitter->position(), before);
    ASSERT_EQ(emitter->particles().size(), 1U);
    EXPECT_EQ(emitter->particles().front().life, 3);
}

TEST_F(ParticlesRendererTest, FindsEmittersByIndexAndNameAndRemovesThemLeavingTheirPuffs) {
    const auto named = puffer("smoke");
    renderer->addEmitter(named);
    // Adding or removing null is ignored, so the count stays at the two real emitters; an index
    // past the end or an unknown name reads as null.
    renderer->addEmitter(nullptr);
    renderer->removeEmitter(nullptr);
    EXPECT_EQ(renderer->getEmitersCound(), 2U);
    EXPECT_EQ(renderer->numbEmiters(), 2U);
    EXPECT_EQ(renderer->getEmiter(1), named);
    EXPECT_EQ(renderer->getEmiter(2), nullptr);
    EXPECT_EQ(renderer->getEmiterByName("smoke"), named);
    EXPECT_EQ(renderer->getEmiterByName("steam"), nullptr);

    frame();
    renderer->removeEmitter(emitter);
    // Indexes close up after a removal: the named emitter moves from 1 to 0.
    EXPECT_EQ(renderer->getEmiter(0), named);
    renderer->removeAllEmiters();
    EXPECT_EQ(renderer->numbEmiters(), 0U);
    frame();
    // One frame gave each of the two emitters one sprite. A further step would have made it four.
    EXPECT_EQ(container().numChildren(), 2U) << "removed emitters' puffs stay, no longer moving";
}

}  // namespace
}  // namespace velmorra
