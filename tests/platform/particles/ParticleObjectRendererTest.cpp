#include "platform/particles/ParticleObjectRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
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

/// Hands out a fixed list of counts over and over.
class CyclingClock : public ParticleClock {
  public:
    explicit CyclingClock(std::vector<int> counts) : _counts(std::move(counts)) {}
    int particlesThisStep() override { return _counts[_step++ % _counts.size()]; }

  private:
    std::vector<int> _counts;
    std::size_t _step = 0;
};

/// The names of a container's children, bottom first.
std::vector<std::string> childNames(const DisplayObjectContainer& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) {
        names.push_back(child->name());
    }
    return names;
}

/// Steps an emitter of several particles a step, some dying in the step they are made in, others
/// later, each object named in the order made, and gives the container's children after each step.
/// With `atOnce` its objects go in and out through listeners, each new one at once at a depth drawn
/// the same way; else the renderer under test places them.
std::vector<std::vector<std::string>> childrenStepByStep(ParticleAddMode mode, bool atOnce) {
    Random::shared().seed(11);
    auto container = std::make_shared<Sprite>();
    container->addChild(std::make_shared<Sprite>())->setName("other");
    auto emitter =
        std::make_shared<Emitter>(std::make_shared<CyclingClock>(std::vector<int>{3, 0, 4, 1, 5, 2}));
    int made = 0;
    emitter->addInitializer(std::make_shared<ImageInitializer>([&made] {
        auto image = std::make_shared<Sprite>();
        image->setName(std::to_string(made++));
        return image;
    }));
    // Lives of 0 to 4 steps: a quarter die in the step that made them.
    emitter->addInitializer(std::make_shared<LifeInitializer>(UniformRandom(2, 2)));
    emitter->addAction(std::make_shared<AgeAction>());
    emitter->addAction(std::make_shared<DeathAction>());

    auto renderer = std::make_shared<ParticleObjectRenderer>(container, mode);  // held: emitters don't
    auto listener = std::make_shared<int>(0);
    if (atOnce) {
        emitter->particleCreated.add(listener, &made, [&container, mode](Emitter&, Particle& particle) {
            const int count = static_cast<int>(container->numChildren());
            const bool onTop = mode == ParticleAddMode::OnTop || count == 0;
            const int index = onTop ? count : Random::shared().integer(0, count - 1);
            container->addChildAt(particle.image, static_cast<std::size_t>(index));
        });
        emitter->particleDead.add(listener, &container, [&container](Emitter&, Particle& particle) {
            container->removeChild(*particle.image);
        });
    } else {
        renderer->addEmitter(emitter);
    }
    std::vector<std::vector<std::string>> steps;
    for (int step = 0; step < 60; ++step) {
        emitter->step();
        steps.push_back(childNames(*container));
    }
    return steps;
}

TEST(ParticleObjectRendererOrderTest, NewObjectsEndUpWhereTheyWouldHadTheyGoneInAtOnce) {
    platform::Run run;
    for (const ParticleAddMode mode : {ParticleAddMode::RandomDepth, ParticleAddMode::OnTop}) {
        const auto expected = childrenStepByStep(mode, true);
        const auto placed = childrenStepByStep(mode, false);
        ASSERT_EQ(placed.size(), expected.size());
        for (std::size_t step = 0; step < expected.size(); ++step) {
            ASSERT_EQ(placed[step], expected[step]) << "mode " << static_cast<int>(mode) << ", step " << step;
        }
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
