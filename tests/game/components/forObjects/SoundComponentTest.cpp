/*
 * Moves a rocket body around a humming saucer and checks the sound handler that the saucer's
 * component holds. The constructor fills the mixer's lookup before the factory builds the saucer,
 * then runs one tick and fetches the handler. One test moves the rocket, ticks, and reads playing
 * state, volume and pan; the other destroys the saucer and expects the hum to end without a tick.
 */
#include "game/components/forObjects/SoundComponent.h"

#include <gtest/gtest.h>

#include "game/WorldFixture.h"
#include "game/builders/ObstacleBuilder.h"
#include "platform/sound/DecodedSound.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundMixer.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundHandler.h"
#include "support/engine/SoundManager.h"

namespace velmorra {
namespace {

using platform::Point;

/// A saucer from the real factory and art, humming near a rocket body without shapes. The mixer knows
/// its hum as ten seconds of a steady tone.
class ObjectSoundTest : public WorldFixture {
  protected:
    ObjectSoundTest() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        // The loader finds nothing, so the cache holds only what put() gives it.
        auto known = std::make_shared<platform::SoundCache>(
            [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
        constexpr std::size_t kTenSeconds = 10 * platform::SoundMixer::kSampleRate;
        // There are two values for each moment of sound, so 2 x 10 x kSampleRate of them last ten
        // seconds.
        known->put("UFOSnd",
                   platform::DecodedSound::fromSamples(std::vector<std::int16_t>(2 * kTenSeconds, 1000),
                                                       platform::SoundMixer::kSampleRate));
        platform::Run::current().single<platform::SoundMixer>().setLookup(known);
        ObstacleBuilder::instance().prepair();
        // A body without shapes can sit on the saucer without a contact, which the case at zero
        // distance needs.
        rocket->removeComponent("Spatial");
        rocketBody = std::make_shared<platform::PhysicsBodyComponent>(manager);
        rocket->addComponent(rocketBody, "Spatial");
        ufo = ObstacleBuilder::instance().createObstacle("obs.NLO1Img", kUfo);
        tick();
        hum = ufo->component<SoundComponent>("snd")->sound();
    }
    static constexpr Point kUfo{0, -3000};

    std::shared_ptr<platform::Entity> ufo;
    std::shared_ptr<SoundHandler> hum;
};

TEST_F(ObjectSoundTest, HeardWithinAThousandPixelsLouderNearerAndPannedToItsSide) {
    ASSERT_TRUE(hum);
    EXPECT_EQ(hum->sound(), "UFOSnd");
    EXPECT_EQ(hum->loopCount(), SoundManager::kForever);
    // Volume is 1 - distance / 1000 and pan is the sideways offset / 1000: at (-300, 400) the
    // distance is 500, giving 0.5 and -0.3. At (600, -801) it is about 1000.8, just out of
    // earshot. The zeros of the silent cases are not checked.
    const struct {
        const char* what;
        Point ufoFromRocket;
        bool playing;
        double volume, pan;
    } cases[] = {
        // Bodies keep their places in single precision: the edge is tried just beyond 1000 px.
        {"600 right and 801 up", {600, -801}, false, 0, 0},
        {"600 right, level", {600, 0}, true, 0.4, 0.6},
        {"on the rocket", {0, 0}, true, 1, 0},
        {"300 left and 400 down", {-300, 400}, true, 0.5, -0.3},
        {"far off again", {0, 2000}, false, 0, 0},
    };
    for (const auto& c : cases) {
        // The saucer stays put and the rocket takes the opposite offset.
        rocketBody->setPosition(kUfo - c.ufoFromRocket);
        tick();
        ASSERT_EQ(hum->isPlaying(), c.playing) << c.what;
        if (c.playing) {
            EXPECT_NEAR(hum->volume(), c.volume, 1e-3) << c.what;
            EXPECT_NEAR(hum->soundTransform().pan, c.pan, 1e-3) << c.what;
        }
    }
}

TEST_F(ObjectSoundTest, TheHumGoesWithItsObstacle) {
    rocketBody->setPosition(kUfo);
    tick();
    ASSERT_TRUE(hum->isPlaying());
    ufo->destroy();
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_FALSE(hum->category());
    // The handler must leave the effects group too, or the group would keep a sound whose obstacle
    // is gone.
    const auto effects = SoundManager::instance().getGroup(SoundManager::SFX);
    for (const auto& sound : effects->sounds()) {
        EXPECT_NE(sound, hum);
    }
}

}  // namespace
}  // namespace velmorra
