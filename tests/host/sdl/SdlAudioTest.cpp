#include "host/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/sound/DecodedSound.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundMixer.h"

namespace host {
namespace {

/// A machine without a sound device: the sounds still end when they would have been heard to end.
TEST(SdlAudioTest, WithoutADeviceTheSoundsMoveOnWithTheClock) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    constexpr std::int64_t kFrames = 2205;  // 50 ms
    platform::SoundMixer mixer;
    auto cache = std::make_shared<platform::SoundCache>(nullptr);
    cache->put("Blip", platform::DecodedSound::fromSamples(
                           std::vector<std::int16_t>(static_cast<std::size_t>(kFrames) * 2, 1000),
                           platform::SoundMixer::kSampleRate));
    mixer.setLookup(cache);
    {
        SdlAudio audio(mixer);
        ASSERT_TRUE(mixer.play("Blip", 0.0, {}));
        const auto started = std::chrono::steady_clock::now();
        const auto giveUp = started + std::chrono::seconds(5);
        while (mixer.voiceCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
            audio.feed();
            mixer.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(mixer.voiceCount(), 0U);
        // Not before its time: a sound of 50 ms is not over in less.
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
    }
    unsetenv("SDL_AUDIODRIVER");
}

/// A host that may start sound only when the player touches the screen opens the device itself; until
/// then nothing of the sound system starts.
TEST(SdlAudioTest, OpensWhenAskedAndNotBefore) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SoundMixer mixer;
    {
        SdlAudio audio(mixer, SdlAudio::Opening::WhenAsked);
        audio.feed();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
        audio.open();
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
        audio.feed();
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U) << "closed with the speaker";
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace host
