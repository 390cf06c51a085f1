/*
 * Tests the path from a sound file to the samples that are played. DecodedSound turns Ogg Vorbis
 * into interleaved 16-bit stereo, either whole or only its start. SoundCache resolves a symbol to
 * a file, shares one sound among all who ask for it, and tells each failure once. SoundReader
 * joins a streamed sound's decoded start to a sliding window that it decodes from the file itself.
 * The expected samples come from a tone known by formula or from the same tune decoded front to
 * back.
 */
#include "platform/sound/DecodedSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "UniqueTestFolder.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundReader.h"

namespace platform {
namespace {

const std::string kFixtures = std::string(VELMORRA_SOURCE_DIR) + "/tests/fixtures/sound/";
const std::string kTune = std::string(VELMORRA_SOURCE_DIR) + "/assets/sounds/GameMusic.ogg";
constexpr std::int64_t kToneFrames = 22000;  // 0.5 s of 441 Hz at amplitude 0.5, stereo

// The wave repeats every 100 frames and peaks at 0.5, for example at frame 25. Both sides carry
// the same value.
double toneAt(std::int64_t frame) {
    return 0.5 * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(frame) / 44100.0);
}

TEST(DecodedSound, DecodesInBoundedPiecesToTheWholeFile) {
    // The second argument is how many frames to decode while opening; the rest waits for later
    // calls.
    auto sound = DecodedSound::open(kFixtures + "tone441.ogg", 1000);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->sampleRate(), 44100);
    EXPECT_EQ(sound->totalFrames(), kToneFrames);
    // 22000 frames at 44100 per second.
    EXPECT_NEAR(sound->durationMs(), 498.866, 0.001);
    EXPECT_EQ(sound->decodedFrames(), 1000);

    // Returns the number of frames it really decoded, here the full budget, which brings the total
    // from 1000 to 6000.
    EXPECT_EQ(sound->decodeAhead(5000), 5000);
    EXPECT_EQ(sound->decodedFrames(), 6000);
    // A target past the end stops at the last frame, after which there is nothing left to decode
    // ahead.
    sound->decodeUntil(kToneFrames * 2);
    EXPECT_TRUE(sound->complete());
    EXPECT_EQ(sound->decodeAhead(5000), 0);

    double worst = 0.0;
    for (std::int64_t f = 0; f < kToneFrames; ++f) {
        for (int side = 0; side < 2; ++side) {
            // Left and right alternate, so frame f lies at 2f and 2f + 1. Dividing by 32768 brings
            // the 16-bit values into the range of the formula.
            const double got = sound->samples()[static_cast<std::size_t>(f * 2 + side)] / 32768.0;
            worst = std::max(worst, std::abs(got - toneAt(f)));
        }
    }
    EXPECT_LT(worst, 0.02);  // lossy coding, but the tone it was made from
}

TEST(DecodedSound, MonoIsHeardOnBothSidesAtItsOwnRate) {
    // The limit lies far above the file's 4410 frames, so opening decodes everything.
    auto sound = DecodedSound::open(kFixtures + "mono22k.ogg", 1 << 20);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->sampleRate(), 22050);
    EXPECT_EQ(sound->totalFrames(), 4410);
    EXPECT_DOUBLE_EQ(sound->durationMs(), 200.0);
    const auto& samples = sound->samples();
    bool heard = false;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        ASSERT_EQ(samples[i], samples[i + 1]);
        // Guards against a buffer of zeros, which would pass the comparison of the two sides.
        heard = heard || samples[i] != 0;
    }
    EXPECT_TRUE(heard);
}

TEST(SoundCache, FindsBySymbolOnceAndNamesWhatItCannotRead) {
    // A copy of the tune cut off in the middle of its audio, as an interrupted copy leaves it: it still
    // opens and decodes, only shorter.
    const std::filesystem::path folder = velmorra::uniqueTestFolder("velmorra-cut");
    const std::string cut = (folder / "cut.ogg").string();
    {
        std::ifstream in(kTune, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The temporary stream is closed at the end of this statement, so the shortened file is
        // fully written before the cache opens it.
        std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() * 2 / 3);
    }
    int resolved = 0;
    SoundCache cache([&resolved, &cut](const std::string& symbol) -> std::optional<std::string> {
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
        if (symbol == "Cut") {
            return cut;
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
    EXPECT_EQ(cache.find("Cut"), nullptr);
    // The resolver knows no file for this symbol. That gives null like the others, but no message.
    EXPECT_EQ(cache.find("NoSuchSymbol"), nullptr);
    const std::string errors = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(folder);
    std::istringstream lines(errors);
    std::vector<std::string> said;
    for (std::string line; std::getline(lines, line);) {
        said.push_back(line);
    }
    ASSERT_EQ(said.size(), 3U) << "each failure once: " << errors;
    const char* const expected[][2] = {{"Broken", "notogg.ogg: it is no Ogg Vorbis file"},
                                       {"Gone", "missing.ogg: there is no such file"},
                                       {"Cut", "cut.ogg: it is cut short"}};
    for (std::size_t i = 0; i < said.size(); ++i) {
        // Finding the text at position 0 makes this a test of how the line begins.
        EXPECT_EQ(said[i].rfind(std::string("velmorra: sound ") + expected[i][0] + " ", 0), 0U) << said[i];
        EXPECT_NE(said[i].find(expected[i][1]), std::string::npos) << said[i];
    }
    EXPECT_EQ(errors.find("NoSuchSymbol"), std::string::npos);
    // Five different symbols were asked for, two of them twice. Failures are remembered just as
    // sounds are, so the second request does not reach the resolver.
    EXPECT_EQ(resolved, 5);
}

TEST(SoundCache, StreamsATuneAndKeepsAnEffectWhole) {
    // The game's own tune runs well past the longest sound kept whole; the tone is half a second.
    SoundCache cache([](const std::string& symbol) -> std::optional<std::string> {
        return symbol == "Tune" ? kTune : kFixtures + "tone441.ogg";
    });
    auto tune = cache.find("Tune");
    ASSERT_NE(tune, nullptr);
    ASSERT_GT(tune->durationMs(), SoundCache::kLongestKeptMs);
    EXPECT_TRUE(tune->streamed());
    // For a streamed sound, complete means that the start it keeps is decoded, not that the whole
    // file is.
    EXPECT_TRUE(tune->complete());
    // 44100 Hz is 44.1 frames per millisecond. Multiplying by 441 before dividing by 10 keeps this
    // in whole numbers.
    EXPECT_EQ(tune->decodedFrames(), SoundCache::kInitialMs * 441 / 10) << "its start alone is decoded";
    EXPECT_TRUE(cache.preload("Tune"));
    EXPECT_EQ(tune->decodedFrames(), SoundCache::kInitialMs * 441 / 10) << "and stays all it holds";
    EXPECT_EQ(cache.find("Tune"), tune);

    auto effect = cache.find("Tone");
    EXPECT_FALSE(effect->streamed());
    EXPECT_EQ(effect->decodedFrames(), effect->totalFrames());
}

// Sounds opened ahead, on the cache's thread or at once, are found later by any dotted name, whole (a
// tune, its start), each file resolved once and a failure told once.
TEST(SoundCache, OpensAheadSoThatFindingReadsNoFile) {
    // Both ways of opening ahead must give the same results, each with a cache of its own.
    for (const SoundCache::Ahead how : {SoundCache::Ahead::onThread, SoundCache::Ahead::atOnce}) {
        // Declared before the cache and so destroyed after it, because the resolver writes to this
        // list through a reference.
        std::vector<std::string> resolved;
        SoundCache cache([&resolved](const std::string& symbol) -> std::optional<std::string> {
            resolved.push_back(symbol);
            if (symbol.ends_with("Broken")) {
                return kFixtures + "notogg.ogg";
            }
            return symbol.ends_with("Tune") ? kTune : kFixtures + "tone441.ogg";
        });
        // Capturing starts before the sounds are opened, since the thread may report the broken
        // one at any moment.
        testing::internal::CaptureStderr();
        cache.openAhead({"Tone", "lib.music.Tune", "Broken"}, how);
        const auto tone = cache.find("snd.Tone");
        const auto tune = cache.find("Tune");
        EXPECT_EQ(cache.find("Broken"), nullptr);
        const std::string errors = testing::internal::GetCapturedStderr();

        ASSERT_NE(tone, nullptr);
        EXPECT_EQ(cache.find("Tone"), tone);
        EXPECT_EQ(tone->decodedFrames(), tone->totalFrames());
        ASSERT_NE(tune, nullptr);
        EXPECT_TRUE(tune->streamed());
        EXPECT_TRUE(tune->complete()) << "its start is decoded";
        // The names appear as they were given to openAhead, and in that order. Later requests
        // match on the part after the last dot, so "snd.Tone" finds "Tone" without resolving
        // anything again.
        EXPECT_EQ(resolved, (std::vector<std::string>{"Tone", "lib.music.Tune", "Broken"}));
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

// A sound asked for while it still waits its turn on the cache's thread is opened there next, whole,
// and waited for: the asking frame decodes none of it itself, which would give only its start.
TEST(SoundCache, ASoundAskedForBeforeItsTurnAheadIsOpenedWholeOnTheThread) {
    const std::string counted = std::string(VELMORRA_SOURCE_DIR) + "/assets/sounds/StartCountSnd.ogg";
    SoundCache cache([&counted](const std::string& symbol) -> std::optional<std::string> {
        return symbol == "Count" ? counted : kTune;
    });
    std::vector<std::string> ahead;
    // Eight symbols for the same long file give the thread enough work that the ninth is most
    // likely still waiting when it is asked for.
    for (int i = 0; i < 8; ++i) {
        ahead.push_back("Tune" + std::to_string(i));  // each a file to open and its start to decode
    }
    ahead.push_back("Count");
    cache.openAhead(ahead, SoundCache::Ahead::onThread);
    const auto count = cache.find("Count");
    ASSERT_NE(count, nullptr);
    // These two bounds give the last check its meaning: a first opening would decode only part of
    // this sound, yet it is short enough to be kept whole.
    ASSERT_GT(count->durationMs(), SoundCache::kInitialMs) << "longer than a first opening decodes";
    ASSERT_LT(count->durationMs(), SoundCache::kLongestKeptMs);
    EXPECT_EQ(count->decodedFrames(), count->totalFrames());
}

/// Checks what a reader holds against the same frames decoded front to back.
void expectSameFrames(const SoundReader& reader, const DecodedSound& whole, std::int64_t from,
                      std::int64_t to) {
    ASSERT_TRUE(reader.holds(from, to)) << from << ".." << to;
    for (std::int64_t f = from; f < std::min(to, whole.totalFrames()); ++f) {
        for (int side = 0; side < 2; ++side) {
            ASSERT_EQ(reader.sample(f, side), whole.samples()[static_cast<std::size_t>(2 * f + side)])
                << "frame " << f << " side " << side;
        }
    }
}

TEST(SoundReader, StreamsThroughAShortWindowSampleForSample) {
    constexpr std::int64_t kStart = 20000;  // the start the sound keeps decoded
    constexpr std::int64_t kSpan = 900000;  // about 20 s: the window slides on many times
    // The sizes add up to 50000 frames, so eighteen rounds end exactly at kSpan, as far as the
    // reference was asked to decode. Changing a size or the span must keep this, or the comparison
    // may run past the reference.
    constexpr std::int64_t kBlocks[] = {1470, 1, 4096, 333, 44100};
    auto whole = DecodedSound::open(kTune, kSpan);
    // The zero makes the sound streamed whatever its length, so the reader has to fetch everything
    // after the start by itself.
    auto streamed = DecodedSound::open(kTune, kStart, 0.0);
    ASSERT_NE(streamed, nullptr);
    ASSERT_TRUE(streamed->streamed());
    ASSERT_EQ(streamed->decodedFrames(), kStart);

    SoundReader reader(streamed);
    std::size_t next = 0;
    for (std::int64_t at = 0; at < kSpan; next = (next + 1) % std::size(kBlocks)) {
        const std::int64_t block = kBlocks[next];
        reader.prepare(at, at + block);
        expectSameFrames(reader, *whole, at, at + block);
        // Old frames are dropped as the window moves on, so the memory held depends on the block
        // and not on how far playback has come.
        EXPECT_LE(reader.windowFrames(), SoundReader::kKeptBehindFrames + block) << "at " << at;
        at += block;
    }
    const std::int16_t* run = reader.run(kSpan - 100, 50);
    ASSERT_NE(run, nullptr) << "held in one piece";
    EXPECT_EQ(run[0], whole->samples()[2 * (kSpan - 100)]);

    // Jumps, as a pass started inside the sound or a loop back to the start make them.
    for (const std::int64_t jump :
         {std::int64_t{600000}, std::int64_t{10}, kStart - 5, std::int64_t{123456}}) {
        // The four jumps go back beyond the start, then into it, then across the seam at 20000,
        // and at last forward again.
        reader.prepare(jump, jump + 3000);
        expectSameFrames(reader, *whole, jump, jump + 3000);
    }
    EXPECT_EQ(reader.run(kStart - 5, 10), nullptr) << "the shared start and the window are two pieces";
    EXPECT_FALSE(reader.holds(kSpan, kSpan + 10));
    // Of the 10000 frames asked for, the third argument lets one call decode 2000.
    EXPECT_EQ(reader.decodeAhead(kSpan, kSpan + 10000, 2000), 2000) << "the budget holds";
}

TEST(SoundReader, AFileGoneSinceItOpenedGivesSilence) {
    const std::filesystem::path folder = velmorra::uniqueTestFolder("velmorra-reader");
    const std::filesystem::path copy = folder / "tone.ogg";
    std::filesystem::copy_file(kFixtures + "tone441.ogg", copy);
    auto streamed = DecodedSound::open(copy.string(), 1000, 0.0);
    ASSERT_NE(streamed, nullptr);
    // Removed after opening: the first 1000 frames are already in memory, but the reader created
    // next finds no file.
    std::filesystem::remove_all(folder);
    SoundReader reader(streamed);
    reader.prepare(500, 5000);
    // Frame 999 is the last of the shared start. Frame 1000 would have to come from the file, so
    // it reads as zero.
    EXPECT_EQ(reader.sample(999, 0), streamed->samples()[2 * 999]);
    EXPECT_EQ(reader.sample(1000, 0), 0);
    EXPECT_FALSE(reader.holds(500, 5000));
    // Zero frames decoded tells the caller that no progress was made.
    EXPECT_EQ(reader.decodeAhead(500, 5000, 5000), 0);
}

}  // namespace
}  // namespace platform
