/*
 * Plays short synthetic sounds through a mixer and compares the mixed samples, the channel
 * positions and the end notices with values worked out by hand. Sounds go into a cache that the
 * mixer looks up by symbol; play gives a channel, mix moves the passes on and writes interleaved
 * stereo, and poll then tells the ends that mixing reached. That order matters throughout, since
 * an end reached inside a block stays untold until the next poll. The last test drives a second
 * mixer with skip instead of mix and expects identical state after every block.
 */
#include "platform/sound/SoundMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/DecodedSound.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundChannel.h"

namespace platform {
namespace {

constexpr std::int16_t kHalf = 16384;  // 0.5 as a sample
constexpr double kRampFrames = 220.5;  // 5 ms at 44.1 kHz
// Largest gain change per output frame. A full swing takes 220.5 frames, so it is over by frame
// 221, which is why the tests read index 2 * 221.
constexpr double kRampStep = 1.0 / kRampFrames;

// Frames are stereo pairs, hence twice as many samples. The rate only labels the data: 2205 frames
// marked 22050 Hz last 100 ms, not 50.
std::shared_ptr<DecodedSound> constant(std::int64_t frames, int rate = SoundMixer::kSampleRate) {
    return DecodedSound::fromSamples(std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, kHalf),
                                     rate);
}

/// Every frame different, so that a sample shows where in the sound it came from.
std::shared_ptr<DecodedSound> staircase(std::int64_t frames) {
    std::vector<std::int16_t> samples;
    for (std::int64_t f = 0; f < frames; ++f) {
        // Steps of 8 stay within 16 bits up to frame 4095; the 3000 frames used here peak at
        // 23992. The right side is negated so that swapped sides would show.
        samples.push_back(static_cast<std::int16_t>(f * 8));
        samples.push_back(static_cast<std::int16_t>(-f * 8));
    }
    return DecodedSound::fromSamples(std::move(samples), SoundMixer::kSampleRate);
}

// The left value expected for a staircase frame at full volume; the right is its negative. Frame
// 1000 gives 8000 / 32768, about 0.244.
float stair(std::int64_t frame) {
    return static_cast<float>(frame * 8) / 32768.0F;
}

// The cache is shared with the mixer, so a test can add sounds after construction and play them by
// name. "Short" ends inside one block of 1470 frames, while "Stairs" outlasts two of them by 60
// frames.
class SoundMixerTest : public testing::Test {
  protected:
    SoundMixerTest() : cache(std::make_shared<SoundCache>(nullptr)) {
        cache->put("Long", constant(44100));
        cache->put("Short", constant(1000));
        cache->put("Stairs", staircase(3000));
        mixer.setLookup(cache);
    }

    /// Mixes `frames` frames and gives them, interleaved.
    std::vector<float> mix(std::size_t frames) {
        // The filler is a value no test expects, so a sample that mix left alone or added to would
        // be noticed.
        std::vector<float> out(frames * 2, 7.0F);
        mixer.mix(out);
        return out;
    }

    std::shared_ptr<SoundCache> cache;
    SoundMixer mixer;
};

TEST_F(SoundMixerTest, VolumeAndPanSetEachSide) {
    struct Case {
        SoundTransform transform;
        float left;
        float right;
    };
    // Pan only takes away from the far side: left is volume * min(1, 1 - pan), right is volume *
    // min(1, 1 + pan), with pan held to -1..1. For volume 0.8 and pan -0.25 the 0.5 sample gives
    // 0.4 on the left and 0.8 * 0.75 * 0.5 = 0.3 on the right.
    const Case cases[] = {
        {{1.0, 0.0}, 0.5F, 0.5F}, {{0.5, 0.0}, 0.25F, 0.25F}, {{1.0, -1.0}, 0.5F, 0.0F},
        {{1.0, 1.0}, 0.0F, 0.5F}, {{1.0, 0.5}, 0.25F, 0.5F},  {{0.8, -0.25}, 0.4F, 0.3F},
        {{0.0, 0.0}, 0.0F, 0.0F}, {{1.0, -3.0}, 0.5F, 0.0F},
    };
    for (const Case& c : cases) {
        auto channel = mixer.play("Long", 0.0, c.transform);
        ASSERT_NE(channel, nullptr);
        const std::vector<float> out = mix(8);
        EXPECT_FLOAT_EQ(out[0], c.left) << c.transform.volume << " " << c.transform.pan;
        EXPECT_FLOAT_EQ(out[15], c.right) << c.transform.volume << " " << c.transform.pan;
        // Stopping leaves a fade behind; 400 frames outlast it, so nothing of this case is heard
        // in the next one.
        channel->stop();
        mix(400);
    }
}

TEST_F(SoundMixerTest, ChangesAndStopsRampOverAFewMilliseconds) {
    auto channel = mixer.play("Long", 0.0, {});
    mix(100);
    channel->setTransform({0.0, 0.0});
    const std::vector<float> down = mix(300);
    for (std::size_t f = 1; f < 300; ++f) {
        // On a steady 0.5 sample, one ramp step moves the output by 0.5 / 220.5, about 0.0023; the
        // extra 1e-6 allows for float rounding.
        ASSERT_LE(std::abs(down[2 * f] - down[2 * f - 2]), 0.5 * kRampStep + 1e-6) << f;
    }
    EXPECT_GT(down[0], 0.49F);
    EXPECT_FLOAT_EQ(down[2 * 221], 0.0F);

    channel->setTransform({1.0, 0.0});
    mix(300);
    channel->stop();
    // The channel is dead and its position frozen as soon as stop returns, although the voice goes
    // on sounding until its fade is done.
    EXPECT_FALSE(channel->live());
    const double stoppedAt = channel->position();
    const std::vector<float> fade = mix(300);
    EXPECT_GT(fade[0], 0.49F);
    EXPECT_FLOAT_EQ(fade[2 * 221], 0.0F);
    EXPECT_EQ(mixer.voiceCount(), 0U);
    EXPECT_DOUBLE_EQ(channel->position(), stoppedAt);

    bool told = false;
    channel->ended().addUnowned(&told, [&told] { told = true; });
    mixer.poll();
    EXPECT_FALSE(told) << "a stopped pass did not end";
}

TEST_F(SoundMixerTest, PositionCountsFromTheStartGiven) {
    auto channel = mixer.play("Long", 500.0, {});
    EXPECT_DOUBLE_EQ(channel->position(), 500.0);
    const std::vector<float> out = mix(4410);
    // 4410 frames at 44.1 kHz are 100 ms, added to the 500 ms start.
    EXPECT_DOUBLE_EQ(channel->position(), 600.0);
    EXPECT_LT(out[0], 0.01F) << "a start inside the sound fades in";
    EXPECT_FLOAT_EQ(out[2 * 221], 0.5F);
}

TEST_F(SoundMixerTest, AnEndIsToldOnceAtTheNextPoll) {
    auto channel = mixer.play("Short", 0.0, {});
    int told = 0;
    channel->ended().addUnowned(&told, [&told] { ++told; });
    const std::vector<float> out = mix(1470);
    EXPECT_FLOAT_EQ(out[2 * 999], 0.5F);
    EXPECT_FLOAT_EQ(out[2 * 1000], 0.0F) << "one pass, nothing after it";
    // The sound ran out at frame 1000 of the block, but the channel stays live until poll has told
    // its listeners.
    EXPECT_TRUE(channel->live()) << "its holder hears of the end first";
    EXPECT_EQ(told, 0);

    mixer.poll();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(channel->live());
    // The position stops at the sound's own length, about 22.7 ms, rather than at the 1470 frames
    // mixed.
    EXPECT_DOUBLE_EQ(channel->position(), 1000.0 / 44.1);
    mix(1470);
    mixer.poll();
    EXPECT_EQ(told, 1);
}

TEST_F(SoundMixerTest, AFollowOnRunsOnAndIsTakenOverWithoutASeam) {
    const PassOptions looping{.followOnExpected = true};
    std::shared_ptr<SoundChannel> next;
    auto first = mixer.play("Stairs", 0.0, {}, looping);
    // The handler starts the next pass from inside poll, so play must work while ends are being
    // told.
    first->ended().addUnowned(&next, [&] { next = mixer.play("Stairs", 0.0, {}, looping); });

    std::vector<float> heard = mix(1470);
    for (int block = 0; block < 2; ++block) {
        mixer.poll();
        const std::vector<float> more = mix(1470);
        heard.insert(heard.end(), more.begin(), more.end());
    }
    ASSERT_EQ(next, nullptr) << "the end at frame 3000 is told at the next poll";
    mixer.poll();
    ASSERT_NE(next, nullptr);
    // The new pass takes over the voice that has already run 1410 frames into the repeat, so it
    // starts at about 32 ms, not at 0.
    EXPECT_NEAR(next->position(), (4410 - 3000) / 44.1, 1e-9);
    const std::vector<float> after = mix(1470);
    heard.insert(heard.end(), after.begin(), after.end());

    for (std::int64_t f = 0; f < 5880; ++f) {
        // The four blocks make 5880 frames, with the wrap at frame 3000 in the middle of the
        // third. A restart at the poll instead would repeat or drop steps of the staircase.
        ASSERT_FLOAT_EQ(heard[static_cast<std::size_t>(2 * f)], stair(f % 3000)) << f;
        ASSERT_FLOAT_EQ(heard[static_cast<std::size_t>(2 * f + 1)], -stair(f % 3000)) << f;
    }
    EXPECT_EQ(mixer.voiceCount(), 1U);
}

TEST_F(SoundMixerTest, AFollowOnNobodyTakesOverFadesOut) {
    auto channel = mixer.play("Short", 0.0, {}, {.followOnExpected = true});
    const std::vector<float> runOn = mix(1470);
    EXPECT_FLOAT_EQ(runOn[2 * 1200], 0.5F) << "runs on into the start";
    // Nobody listens for the end, so this poll passes without a follow-on and the voice that ran
    // on begins to fade.
    mixer.poll();
    const std::vector<float> fade = mix(1470);
    EXPECT_GT(fade[0], 0.49F);
    EXPECT_FLOAT_EQ(fade[2 * 221], 0.0F);
    EXPECT_EQ(mixer.voiceCount(), 0U);
    EXPECT_EQ(mixer.play("Short", 0.0, {})->position(), 0.0) << "a later pass starts afresh";
}

TEST_F(SoundMixerTest, RefusesWhatItCannotPlay) {
    EXPECT_EQ(mixer.play("Nothing", 0.0, {}), nullptr);
    // This mixer was given no lookup, so even a known symbol finds nothing.
    SoundMixer silent;
    EXPECT_EQ(silent.play("Long", 0.0, {}), nullptr);

    std::vector<std::shared_ptr<SoundChannel>> passes;
    for (std::size_t i = 0; i < SoundMixer::kMaxPasses; ++i) {
        passes.push_back(mixer.play("Long", 0.0, {}));
        ASSERT_NE(passes.back(), nullptr);
    }
    EXPECT_EQ(mixer.play("Long", 0.0, {}), nullptr);
    const std::vector<float> loud = mix(4);
    // All passes start at full gain, so the raw sum would be 32 * 0.5 = 16.
    EXPECT_FLOAT_EQ(loud[0], static_cast<float>(MixLimiter::kCeiling)) << "the sum of 32 halves is held down";
}

TEST_F(SoundMixerTest, AStartPastTheEndEndsAtOnce) {
    // 5000 ms lies far beyond the 22.7 ms sound. The caller still gets a channel, and the end
    // arrives through poll like any other.
    auto channel = mixer.play("Short", 5000.0, {});
    ASSERT_NE(channel, nullptr);
    bool told = false;
    channel->ended().addUnowned(&told, [&told] { told = true; });
    EXPECT_FLOAT_EQ(mix(10)[0], 0.0F);
    mixer.poll();
    EXPECT_TRUE(told);
}

TEST_F(SoundMixerTest, ASoundAtAnotherRateKeepsItsLength) {
    cache->put("Half", constant(2205, 22050));  // 100 ms
    auto channel = mixer.play("Half", 0.0, {});
    const std::vector<float> out = mix(4410);
    EXPECT_DOUBLE_EQ(channel->position(), 100.0);
    EXPECT_FLOAT_EQ(out[2 * 4408], 0.5F);
    // Each output frame moves half a source frame: 4408 lands on source frame 2204, the last one,
    // and 4409 on 2204.5, where 0.5 is blended with silence.
    EXPECT_FLOAT_EQ(out[2 * 4409], 0.25F) << "halfway between the last frame and the silence after it";
    mixer.poll();
    EXPECT_FALSE(channel->live()) << "ended with its last output frame";
}

TEST_F(SoundMixerTest, ListsWhatPlaysNow) {
    auto music = mixer.play("Long", 0.0, {});
    auto effect = mixer.play("Short", 0.0, {});
    auto stopped = mixer.play("Stairs", 0.0, {});
    stopped->stop();
    // A stopped pass drops out of the list at once, even with its fade still to be mixed.
    EXPECT_EQ(mixer.playingSymbols(), (std::vector<std::string>{"Long", "Short"}));
    mix(1470);
    mixer.poll();
    EXPECT_EQ(mixer.playingSymbols(), (std::vector<std::string>{"Long"}));
}

TEST_F(SoundMixerTest, DecodesLongSoundsAheadInBoundedPieces) {
    const std::string path = std::string(VELMORRA_SOURCE_DIR) + "/tests/fixtures/sound/tone441.ogg";
    auto tone = DecodedSound::open(path, 500);
    cache->put("Tone", tone);
    // The channel is dropped here, so the pass has to go on without a holder.
    mixer.play("Tone", 0.0, {});
    mix(1470);
    EXPECT_GE(tone->decodedFrames(), 1470);
    EXPECT_LT(tone->decodedFrames(), 3000) << "mixing decodes only what the block needs";
    mixer.poll();
    // A single poll decodes the rest, which keeps that work out of mix.
    EXPECT_TRUE(tone->complete()) << "within one frame's budget";
}

// Skipping, for a host that has no speaker, must keep the passes exactly where mixing would: the same
// positions to the last bit, the same ends told at the same polls, the same fades and follow-ons, in
// blocks of any size. Sounds at other rates than the mixer's step by a fraction that rounds, and gain
// changes ramp frame by frame; both are skipped in long runs.
TEST_F(SoundMixerTest, SkippingMovesThePassesOnExactlyAsMixingDoes) {
    // 32000 / 44100 and 48000 / 44100 have no exact binary form, so their positions gather
    // rounding; 22050 steps by exactly 0.5.
    cache->put("Slow", constant(30000, 32000));
    cache->put("Fast", constant(3000, 48000));
    cache->put("HalfLoop", constant(900, 22050));
    SoundMixer silent;
    silent.setLookup(cache);
    struct Pass {
        const char* symbol;
        double startMs;
        bool loops;
    };
    const Pass passes[] = {{"Short", 0.0, false}, {"Stairs", 10.0, true}, {"Long", 0.0, false},
                           {"Slow", 0.0, false},  {"Fast", 3.0, true},    {"HalfLoop", 0.0, true},
                           {"Slow", 250.0, false}};
    std::vector<std::shared_ptr<SoundChannel>> heard;
    std::vector<std::shared_ptr<SoundChannel>> skipped;
    std::vector<int> endsHeard(std::size(passes), 0);
    std::vector<int> endsSkipped(std::size(passes), 0);
    for (std::size_t i = 0; i < std::size(passes); ++i) {
        const Pass& p = passes[i];
        heard.push_back(mixer.play(p.symbol, p.startMs, {}, {.followOnExpected = p.loops}));
        skipped.push_back(silent.play(p.symbol, p.startMs, {}, {.followOnExpected = p.loops}));
        // These handlers only count, so the looping passes run on past their end and then fade,
        // untaken.
        heard[i]->ended().addUnowned(&endsHeard, [&endsHeard, i] { ++endsHeard[i]; });
        skipped[i]->ended().addUnowned(&endsSkipped, [&endsSkipped, i] { ++endsSkipped[i]; });
    }
    // Sizes of 1 and 7 cut ramps and ends at odd places, while 4000 covers much in a single call.
    const std::size_t blocks[] = {1470, 7, 1470, 2000, 1, 1470, 333, 1470, 1470, 4000, 1470, 1470, 1470};
    for (std::size_t b = 0; b < std::size(blocks); ++b) {
        for (auto* side : {&heard, &skipped}) {
            if (b == 3) {
                (*side)[2]->stop();  // a fade, ramped frame by frame
                (*side)[3]->setTransform({.volume = 0.3, .pan = -0.5});
            }
            if (b == 6) {
                (*side)[6]->stop();  // a fade at a rate that rounds
            }
        }
        mix(blocks[b]);
        silent.skip(blocks[b]);
        mixer.poll();
        silent.poll();
        ASSERT_EQ(silent.playingSymbols(), mixer.playingSymbols()) << "block " << b;
        ASSERT_EQ(silent.voiceCount(), mixer.voiceCount()) << "block " << b;
        ASSERT_EQ(endsSkipped, endsHeard) << "block " << b;
        for (std::size_t i = 0; i < std::size(passes); ++i) {
            ASSERT_EQ(skipped[i]->live(), heard[i]->live()) << passes[i].symbol << ", block " << b;
            // Compared without tolerance: skip must arrive at the same rounded double that
            // stepping through the frames gives.
            ASSERT_EQ(skipped[i]->position(), heard[i]->position()) << passes[i].symbol << ", block " << b;
        }
    }
    // Guards against an empty agreement, since two mixers that never told an end would also match.
    EXPECT_EQ(endsHeard[0], 1) << "the short pass ended on the way";
}
}  // namespace
}  // namespace platform
