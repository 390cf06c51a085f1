#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <chrono>
#include <thread>

namespace {

constexpr int kBodies = 200;
constexpr float kTick = 1.0F / 30.0F;

// The engine's step timer is the program's own and reads no clock. A timer read after a pause, and the
// profile of a step of two hundred falling bodies, which the engine's timer would put at tens of
// microseconds, both read zero.
TEST(StepTimer, TheEnginesStepProfileReadsNoClock) {
    b2Timer timer;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(timer.GetMilliseconds(), 0.0F);

    b2World world(b2Vec2(0.0F, 10.0F));
    b2PolygonShape square;
    square.SetAsBox(0.5F, 0.5F);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    for (int i = 0; i < kBodies; ++i) {
        def.position.Set(static_cast<float>(i % 20) * 0.9F, static_cast<float>(i / 20) * 0.9F);
        world.CreateBody(&def)->CreateFixture(&square, 1.0F);
    }
    for (int i = 0; i < 10; ++i) {
        world.Step(kTick, 8, 3);
    }
    EXPECT_EQ(world.GetProfile().step, 0.0F);
    EXPECT_EQ(world.GetProfile().solve, 0.0F);
    EXPECT_GT(world.GetBodyList()->GetPosition().y, 0.0F);  // the world did step
}

}  // namespace
