#include "platform/particles/ParticleObjectRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/core/Run.h"
#include "platform/display/Sprite.h"
#include "platform/particles/AgeAction.h"
#include "platform/particles/DeathAction.h"
#include "platform/particles/ImageInitializer.h"
#include "platform/particles/LifeInitializer.h"
#include "platform/particles/MoveAction.h"
#include "platform/particles/PointZone.h"
#include "platform/particles/PositionInitializer.h"
#include "platform/particles/SteadyClock.h"
#include "platform/particles/VelocityInitializer.h"

namespace platform {
namespace {

/// One particle per step, living 3 steps, moving (1, 2) px a step from (5, 6), each drawn by a sprite.
struct ParticleObjectRendererTest : ::testing::Test {
    ParticleObjectRendererTest() {
        equip(*emitter, [] { return std::make_shared<Sprite>(); });
        renderer->addEmitter(emitter);
    }

    static void equip(Emitter& target, ImageInitializer::Factory make) {
        target.addInitializer(std::make_shared<ImageInitializer>(std::move(make)));
        target.addInitializer(
            std::make_shared<PositionInitializer>(std::make_shared<PointZone>(Point{5, 6})));
        target.addInitializer(std::make_shared<LifeInitializer>(UniformRandom(3, 0)));
        target.addInitializer(
            std::make_shared<VelocityInitializer>(std::make_shared<PointZone>(Point{1, 2})));
        target.addAction(std::make_shared<AgeAction>());
        target.addAction(std::make_shared<DeathAction>());
        target.addAction(std::make_shared<MoveAction>());
    }

    platform::Run run;
    std::shared_ptr<Sprite> container = std::make_shared<Sprite>();
    std::shared_ptr<ParticleObjectRenderer> renderer = std::make_shared<ParticleObjectRenderer>(container);
    std::shared_ptr<Emitter> emitter = std::make_shared<Emitter>(std::make_shared<SteadyClock>(1));
};

TEST_F(ParticleObjectRendererTest, KeepsOneObjectPerLiveParticleAndNoneOnceTheEmitterDiesOut) {
    for (int step = 1; step <= 6; ++step) {
        emitter->step();
        // A particle made in step k dies in step k + 2: at most two live at once.
        ASSERT_EQ(container->numChildren(), emitter->particles().size());
        EXPECT_EQ(emitter->particles().size(), step == 1 ? 1U : 2U);
        for (const Particle& particle : emitter->particles()) {
            ASSERT_EQ(particle.image->parent(), container.get());
        }
    }
    emitter->setActive(false);
    emitter->step();
    emitter->step();
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_EQ(container->numChildren(), 0U);
}

TEST_F(ParticleObjectRendererTest, PosesEachObjectFromItsParticleAfterTheStep) {
    emitter->step();
    emitter->step();
    const Particle& older = emitter->particles().front();
    EXPECT_EQ(older.image->x(), 7);
    EXPECT_EQ(older.image->y(), 10);
    const Particle& newer = emitter->particles().back();
    EXPECT_EQ(newer.image->x(), 6);
    EXPECT_EQ(newer.image->y(), 8);
    EXPECT_EQ(newer.image->scaleX(), 1);
    EXPECT_EQ(newer.image->scaleY(), 1);
}

TEST_F(ParticleObjectRendererTest, ANewParticleWearsTheObjectADeadOneLeftAndIsPosedAfresh) {
    auto counted = std::make_shared<Emitter>(std::make_shared<SteadyClock>(1));
    int made = 0;
    equip(*counted, [&made] {
        ++made;
        return std::make_shared<Sprite>();
    });
    renderer->addEmitter(counted);
    // Steps 1 to 3 make three objects; the first particle dies in step 3, so step 4 wears its object.
    counted->step();
    const DisplayObject* first = counted->particles().front().image.get();
    counted->step();
    counted->step();
    counted->step();
    EXPECT_EQ(made, 3);
    const Particle& newest = counted->particles().back();
    EXPECT_EQ(newest.image.get(), first);
    EXPECT_EQ(newest.image->parent(), container.get());
    EXPECT_EQ(newest.image->x(), 6);
    EXPECT_EQ(newest.image->y(), 8);

    // An object somebody else still holds is not handed on.
    const std::shared_ptr<DisplayObject> kept = counted->particles().front().image;
    counted->step();  // the particle wearing `kept` dies, and the one of step 2's object is worn anew
    counted->step();
    for (const Particle& particle : counted->particles()) {
        EXPECT_NE(particle.image, kept);
    }
    EXPECT_EQ(made, 4);
}

TEST_F(ParticleObjectRendererTest, PutsANewObjectAmongTheOthersNeverOnTop) {
    container->addChild(std::make_shared<Sprite>());
    for (int step = 0; step < 40; ++step) {
        emitter->step();
        const auto& newest = emitter->particles().back().image;
        EXPECT_LT(container->getChildIndex(*newest), static_cast<int>(container->numChildren()) - 1);
    }
}

TEST_F(ParticleObjectRendererTest, LeavesAnObjectThatAlreadyHasAParentWhereItIs) {
    auto elsewhere = std::make_shared<Sprite>();
    auto shared = std::make_shared<Sprite>();
    elsewhere->addChild(shared);
    auto emitterOfShared = std::make_shared<Emitter>(std::make_shared<SteadyClock>(1));
    emitterOfShared->addInitializer(std::make_shared<ImageInitializer>([shared] { return shared; }));
    emitterOfShared->addInitializer(std::make_shared<LifeInitializer>(UniformRandom(3, 0)));
    emitterOfShared->addAction(std::make_shared<AgeAction>());
    renderer->addEmitter(emitterOfShared);
    emitterOfShared->step();
    EXPECT_EQ(shared->parent(), elsewhere.get());
}

TEST_F(ParticleObjectRendererTest, ARemovedEmitterLeavesItsObjectsStandingStill) {
    emitter->step();
    renderer->removeEmitter(*emitter);
    emitter->step();
    emitter->step();
    emitter->step();
    EXPECT_TRUE(renderer->emitters().empty());
    ASSERT_EQ(container->numChildren(), 1U);
    EXPECT_EQ(container->getChildAt(0)->x(), 6);
}

}  // namespace
}  // namespace platform
