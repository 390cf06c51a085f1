#include "platform/sound/DecodedSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "platform/sound/SoundCache.h"

namespace platform {
namespace {

const std::string kFixtures = std::string(VELMORRA_SOURCE_DIR) + "/tests/fixtures/sound/";
constexpr std::int64_t kToneFrames = 22000;  // 0.5 s of 441 Hz at amplitude 0.5, stereo

double toneAt(std::int64_t frame) {
    return 0.5 * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(frame) / 44100.0);
}

TEST(DecodedSound, DecodesInBoundedPiecesToTheWholeFile) {
    auto sound = DecodedSound::open(kFixtures + "tone441.ogg", 1000);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->sampleRate(), 44100);
    EXPECT_EQ(sound->totalFrames(), kToneFrames);
    EXPECT_NEAR(sound->durationMs(), 498.866, 0.001);
    EXPECT_EQ(sound->decodedFrames(), 1000);

    EXPECT_EQ(sound->decodeAhead(5000), 5000);
    EXPECT_EQ(sound->decodedFrames(), 6000);
    sound->decodeUntil(kToneFrames * 2);
    EXPECT_TRUE(sound->complete());
    EXPECT_EQ(sound->decodeAhead(5000), 0);

    double worst = 0.0;
    for (std::int64_t f = 0; f < kToneFrames; ++f) {
        for (int side = 0; side < 2; ++side) {
            const double got = sound->samples()[static_cast<std::size_t>(f * 2 + side)] / 32768.0;
            worst = std::max(worst, std::abs(got - toneAt(f)));
        }
    }
    EXPECT_LT(worst, 0.02);  // lossy coding, but the tone it was made from
}

TEST(DecodedSound, MonoIsHeardOnBothSidesAtItsOwnRate) {
    auto sound = DecodedSound::open(kFixtures + "mono22k.ogg", 1 << 20);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->sampleRate(), 22050);
    EXPECT_EQ(sound->totalFrames(), 4410);
    EXPECT_DOUBLE_EQ(sound->durationMs(), 200.0);
    const auto& samples = sound->samples();
    bool heard = false;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        ASSERT_EQ(samples[i], samples[i + 1]);
        heard = heard || samples[i] != 0;
    }
    EXPECT_TRUE(heard);
}

TEST(SoundCache, FindsBySymbolOnceAndNamesWhatItCannotRead) {
    int resolved = 0;
    SoundCache cache([&resolved](const std::string& symbol) -> std::optional<std::string> {
        ++resolved;
        if (symbol == "Tone") {
            return kFixtures + "tone441.ogg";
        }
        if (symbol == "Broken") {
            return kFixtures + "notogg.ogg";
        }
        if (symbol == "Gone") {
            return kFixtures + "missing.ogg";
        }
        return std::nullopt;
    });

    auto tone = cache.find("Tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(cache.find("Tone"), tone);
    EXPECT_TRUE(tone->complete()) << "a short sound comes whole at once";

    testing::internal::CaptureStderr();
    EXPECT_EQ(cache.find("Broken"), nullptr);
    EXPECT_EQ(cache.find("Broken"), nullptr);
    EXPECT_EQ(cache.find("Gone"), nullptr);
    EXPECT_EQ(cache.find("NoSuchSymbol"), nullptr);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Broken"), std::string::npos);
    EXPECT_NE(errors.find("notogg.ogg"), std::string::npos);
    EXPECT_NE(errors.find("missing.ogg"), std::string::npos);
    EXPECT_EQ(errors.find("NoSuchSymbol"), std::string::npos);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << "each failure once: " << errors;
    EXPECT_EQ(resolved, 4);
}

TEST(SoundCache, HoldsATuneOnlyWhileItIsPlayedAndAnEffectForTheRun) {
    // The game's own tune runs well past the longest kept sound; the tone is half a second.
    SoundCache cache([](const std::string& symbol) -> std::optional<std::string> {
        return symbol == "Tune" ? std::string(VELMORRA_SOURCE_DIR) + "/assets/sounds/GameMusic.ogg"
                                : kFixtures + "tone441.ogg";
    });
    auto tune = cache.find("Tune");
    ASSERT_NE(tune, nullptr);
    ASSERT_GT(tune->durationMs(), SoundCache::kLongestKeptMs);
    EXPECT_EQ(cache.find("Tune"), tune) << "one copy while it plays";
    std::weak_ptr<DecodedSound> played = tune;
    tune.reset();
    EXPECT_TRUE(played.expired()) << "the cache let the tune go with its last player";
    EXPECT_NE(cache.find("Tune"), nullptr) << "and opens it again when next played";

    std::weak_ptr<DecodedSound> effect = cache.find("Tone");
    EXPECT_FALSE(effect.expired());
    EXPECT_TRUE(cache.preload("Tune"));
    std::weak_ptr<DecodedSound> preloaded = cache.find("Tune");
    EXPECT_FALSE(preloaded.expired()) << "a preloaded tune stays";
}

}  // namespace
}  // namespace platform
