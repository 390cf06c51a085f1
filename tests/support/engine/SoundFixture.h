#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Run.h"
#include "platform/sound/DecodedSound.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundRecorder.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

/// A run whose mixer plays a few known sounds and is pulled along 30 frames a second, as the headless
/// host pulls it.
class SoundFixture : public testing::Test {
  protected:
    static constexpr int kFramesPerSecond = 30;
    static constexpr std::size_t kFrameSamples = 1470;  // 44100 / 30

    SoundFixture()
        : cache(std::make_shared<platform::SoundCache>(
              [](const std::string& symbol) -> std::optional<std::string> {
                  if (symbol == "Tone") {
                      return std::string(VELMORRA_SOURCE_DIR) + "/tests/fixtures/sound/tone441.ogg";
                  }
                  return std::nullopt;
              })),
          mixer(run.single<platform::SoundMixer>()),
          recorder(mixer, true) {
        cache->put("Beep", constant(4410));    // 100 ms
        cache->put("Music", constant(44100));  // 1 s
        mixer.setLookup(cache);
    }

    /// One frame: the end notices, then the host takes a frame's worth of sound.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            mixer.poll();
            recorder.advanceFrame(kFramesPerSecond);
        }
    }

    /// Output frames with sound in them, on the left side.
    std::size_t heardFrames() const {
        std::size_t heard = 0;
        for (std::size_t i = 0; i < recorder.samples().size(); i += 2) {
            heard += recorder.samples()[i] != 0.0F ? 1 : 0;
        }
        return heard;
    }

    static std::shared_ptr<platform::DecodedSound> constant(std::int64_t frames) {
        return platform::DecodedSound::fromSamples(
            std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, kHalf),
            platform::SoundMixer::kSampleRate);
    }

    static constexpr std::int16_t kHalf = 16384;

    platform::Run run;
    std::shared_ptr<platform::SoundCache> cache;
    platform::SoundMixer& mixer;
    platform::SoundRecorder recorder;
};

}  // namespace velmorra
