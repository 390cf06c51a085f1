#include <gtest/gtest.h>

#include <cmath>

#include "support/engine/SoundCategory.h"
#include "support/engine/SoundFixture.h"
#include "support/engine/SoundHandler.h"

namespace velmorra {
namespace {

using SoundLoopJoin = SoundFixture;

/// Frames a streamed copy of the tone keeps decoded: less than a mixed block, so that blocks span it.
constexpr std::int64_t kStreamedStart = 1000;

// The mixer hears of a pass's end only at the next frame, yet the passes of a loop must join exactly:
// three passes of a decoded tone, mixed a frame at a time, are the tone three times over, sample for
// sample, and then silence. So too when the tone streams, each loop seeking back past its shared start.
TEST_F(SoundLoopJoin, LoopedPassesJoinWithoutAGapOrAClick) {
    std::shared_ptr<platform::DecodedSound> tone = cache->find("Tone");
    ASSERT_TRUE(tone->complete());
    cache->put("StreamedTone", platform::DecodedSound::open(tone->path(), kStreamedStart, 0.0));
    ASSERT_TRUE(cache->find("StreamedTone")->streamed());
    const std::size_t length = static_cast<std::size_t>(tone->totalFrames());
    ASSERT_EQ(length, 22000U);
    const auto& expected = tone->samples();
    double steepest = 0.0;
    for (std::size_t i = 2; i < 2 * length; ++i) {
        steepest = std::max(steepest, std::abs(static_cast<double>(expected[i]) - expected[i - 2]) / 32768.0);
    }

    for (const char* symbol : {"Tone", "StreamedTone"}) {
        SCOPED_TRACE(symbol);
        recorder.clearSamples();
        auto handler = SoundManager::instance().add(symbol, SoundManager::SFX, 0, 2);
        frame(50);
        const auto& heard = recorder.samples();
        ASSERT_GT(heard.size(), 2 * 3 * length);
        for (std::size_t i = 0; i < 2 * 3 * length; ++i) {
            ASSERT_EQ(heard[i], static_cast<float>(expected[i % (2 * length)]) / 32768.0F) << "sample " << i;
        }
        for (std::size_t join : {length, 2 * length}) {
            for (std::size_t side = 0; side < 2; ++side) {
                const std::size_t at = 2 * join + side;
                EXPECT_LE(std::abs(heard[at] - heard[at - 2]), steepest) << "join at frame " << join;
            }
        }
        for (std::size_t i = 2 * 3 * length; i < heard.size(); ++i) {
            ASSERT_EQ(heard[i], 0.0F) << "the last pass ends clean, sample " << i;
        }
        EXPECT_TRUE(handler->isOver());
        EXPECT_TRUE(SoundManager::instance().getGroup(SoundManager::SFX)->sounds().empty());
    }
}

}  // namespace
}  // namespace velmorra
