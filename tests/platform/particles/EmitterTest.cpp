/*
 * Checks how an emitter makes, ages, moves and drops particles step by step, and how many
 * particles SteadyClock asks for. A scripted clock and initializers without spread make each
 * emitter run exactly predictable, so scale, life and position can be compared with values worked
 * out by hand. The actions run in the order they were added, and the expected numbers depend on
 * that order.
 */
#include "platform/particles/Emitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Run.h"
#include "platform/particles/AgeAction.h"
#include "platform/particles/DampingAction.h"
#include "platform/particles/DeathAction.h"
#include "platform/particles/LifeInitializer.h"
#include "platform/particles/MoveAction.h"
#include "platform/particles/PointZone.h"
#include "platform/particles/PositionInitializer.h"
#include "platform/particles/ScaleCurveAction.h"
#include "platform/particles/ScaleInitializer.h"
#include "platform/particles/SteadyClock.h"
#include "platform/particles/VelocityInitializer.h"

namespace platform {
namespace {

/// Hands out a fixed list of counts, then none.
class ScriptedClock : public ParticleClock {
  public:
    explicit ScriptedClock(std::vector<int> counts) : _counts(std::move(counts)) {}
    // Past the end of the list it keeps returning 0, so an emitter can be stepped on until its
    // particles have died.
    int particlesThisStep() override { return _step < _counts.size() ? _counts[_step++] : 0; }

  private:
    std::vector<int> _counts;
    std::size_t _step = 0;
};

/// The smoke's recipe with nothing left to chance: a life of `life`, scale 1, starting at (0, 0) with
/// a velocity of (10, 0) px per step; growth over 5 steps, shrinking over the last 10, damping 0.1.
std::shared_ptr<Emitter> fixedEmitter(double life, std::vector<int> counts) {
    auto emitter = std::make_shared<Emitter>(std::make_shared<ScriptedClock>(std::move(counts)));
    emitter->addInitializer(std::make_shared<PositionInitializer>(std::make_shared<PointZone>()));
    // A second argument of 0 means no spread, so each particle gets exactly this life.
    emitter->addInitializer(std::make_shared<LifeInitializer>(UniformRandom(life, 0)));
    emitter->addInitializer(std::make_shared<ScaleInitializer>(UniformRandom(1, 0)));
    emitter->addInitializer(std::make_shared<VelocityInitializer>(std::make_shared<PointZone>(Point{10, 0})));
    // Comes before AgeAction so that it sees the life before ageing: step 1 reads 8.5 and gives
    // scale 0, and step 6 reads 3.5 and gives 3.5 / 10 = 0.35.
    emitter->addAction(std::make_shared<ScaleCurveAction>(5, 10));
    emitter->addAction(std::make_shared<AgeAction>());
    // Follows AgeAction, so a particle whose life has just reached zero or less goes in that same
    // step.
    emitter->addAction(std::make_shared<DeathAction>());
    // Damping before moving makes the first move 10 * 0.9 = 9; the other way round it would be 10.
    emitter->addAction(std::make_shared<DampingAction>(0.1));
    emitter->addAction(std::make_shared<MoveAction>());
    return emitter;
}

TEST(EmitterTest, AParticleOfLifeEightAndAHalfGrowsShrinksAndDiesInItsNinthStep) {
    platform::Run run;
    auto emitter = fixedEmitter(8.5, {1});
    // After each step: scale, life left, x. The scale curve reads the life before the step's ageing;
    // x moves by 10 * 0.9^k in step k.
    struct After {
        double scale, life, x;
    };
    const std::vector<After> expected = {
        {0.0, 7.5, 9.0},     {0.2, 6.5, 17.1},      {0.4, 5.5, 24.39},      {0.6, 4.5, 30.951},
        {0.8, 3.5, 36.8559}, {0.35, 2.5, 42.17031}, {0.25, 1.5, 46.953279}, {0.15, 0.5, 51.2579511},
    };
    for (std::size_t step = 0; step < expected.size(); ++step) {
        emitter->step();
        // Must be an ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(emitter->particles().size(), 1U) << "step " << step + 1;
        const Particle& puff = emitter->particles().front();
        EXPECT_NEAR(puff.scale, expected[step].scale, 1e-12) << "step " << step + 1;
        EXPECT_DOUBLE_EQ(puff.life, expected[step].life) << "step " << step + 1;
        EXPECT_NEAR(puff.x, expected[step].x, 1e-9) << "step " << step + 1;
        EXPECT_NEAR(puff.velX, 10 * std::pow(0.9, static_cast<double>(step + 1)), 1e-12);
        EXPECT_DOUBLE_EQ(puff.y, 0.0);
    }
    // The life left is 0.5, so ageing takes it to -0.5 and the particle is dropped.
    emitter->step();
    EXPECT_TRUE(emitter->particles().empty());
}

TEST(EmitterTest, ParticlesOfLifeOneOrLessAreMadeAndDroppedInTheSameStep) {
    platform::Run run;
    // One ageing takes these to 0, -0.5 and -2, so a life of exactly zero counts as dead.
    for (const double life : {1.0, 0.5, -1.0}) {
        auto emitter = fixedEmitter(life, {3});
        auto listener = std::make_shared<int>(0);
        int created = 0;
        int dead = 0;
        emitter->particleCreated.add(listener, &created, [&created](Emitter&, Particle&) { ++created; });
        // Counts a particle only if its dead flag is set, so a total of 3 also shows that the flag
        // is set before listeners are called.
        emitter->particleDead.add(listener, &dead,
                                  [&dead](Emitter&, Particle& p) { dead += p.dead ? 1 : 0; });
        emitter->step();
        EXPECT_EQ(created, 3) << life;
        EXPECT_EQ(dead, 3) << life;
        EXPECT_TRUE(emitter->particles().empty()) << life;
    }
}

TEST(EmitterTest, AnInactiveEmitterMakesNothingButLetsItsParticlesLiveOut) {
    platform::Run run;
    // The life goes 2, 1, 0 over the first three steps. There is a count of 1 for each of the four
    // steps, so the last one makes a particle whether or not the clock was asked while the emitter
    // was inactive.
    auto emitter = fixedEmitter(3, {1, 1, 1, 1});
    emitter->step();
    emitter->setActive(false);
    emitter->step();
    ASSERT_EQ(emitter->particles().size(), 1U);
    EXPECT_DOUBLE_EQ(emitter->particles().front().life, 1.0);
    emitter->step();
    EXPECT_TRUE(emitter->particles().empty());
    emitter->setActive(true);
    emitter->step();
    EXPECT_EQ(emitter->particles().size(), 1U);
}

TEST(EmitterTest, WithoutAClockNothingIsMade) {
    platform::Run run;
    Emitter emitter;
    emitter.step();
    EXPECT_TRUE(emitter.particles().empty());
}

TEST(SteadyClockTest, GivesTheWholePartAndOneMoreAsOftenAsTheFractionSays) {
    platform::Run run;
    // A fixed seed makes the sampled means repeatable.
    Random::shared().seed(7);
    struct Case {
        double rate;
        int least;
        int most;
    };
    // Negative and NaN rates must give no particles; 2.75 must give 2 or 3 and nothing else.
    const Case cases[] = {{0, 0, 0}, {-2, 0, 0},   {std::nan(""), 0, 0}, {1, 1, 1},
                          {3, 3, 3}, {0.25, 0, 1}, {2.75, 2, 3}};
    constexpr int kSteps = 8000;
    for (const Case& c : cases) {
        SteadyClock clock(c.rate);
        long total = 0;
        for (int step = 0; step < kSteps; ++step) {
            const int count = clock.particlesThisStep();
            ASSERT_GE(count, c.least) << c.rate;
            ASSERT_LE(count, c.most) << c.rate;
            total += count;
        }
        const double mean = static_cast<double>(total) / kSteps;
        // Where the count is fixed, that count is the expected mean, which also keeps -2 and NaN
        // out of the comparison.
        const double expected = c.least == c.most ? c.least : c.rate;
        // For a fraction of 0.25 or 0.75 the mean of 8000 draws has a standard deviation of about
        // 0.005, so 0.02 leaves roughly four of them.
        EXPECT_NEAR(mean, expected, 0.02) << c.rate;
    }
}

}  // namespace
}  // namespace platform
