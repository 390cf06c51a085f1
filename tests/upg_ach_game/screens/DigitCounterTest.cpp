#include "upg_ach_game/screens/DigitCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace velmorra {
namespace {

std::shared_ptr<platform::MovieClip> digitClip(int frames) {
    auto definition = std::make_shared<platform::ClipDefinition>();
    definition->frameCount = frames;
    return std::make_shared<platform::MovieClip>(definition, nullptr);
}

/// A counter whose digit clips all rest on frame 10 (showing 9), so an untouched place shows.
std::shared_ptr<platform::MovieClip> counterWith(int places) {
    auto counter = digitClip(1);
    for (int i = 0; i < places; ++i) {
        auto digit = digitClip(10);
        digit->setName("ms" + std::to_string(i));
        digit->gotoAndStop(10);
        counter->addChild(digit);
    }
    return counter;
}

std::vector<int> frames(const platform::MovieClip& counter) {
    std::vector<int> out;
    for (std::size_t i = 0; i < counter.numChildren(); ++i) {
        out.push_back(counter.child<platform::MovieClip>("ms" + std::to_string(i))->currentFrame());
    }
    return out;
}

TEST(DigitCounterTest, ShowsTheLowestPlacesUnitsFirst) {
    platform::Run run;
    const struct {
        std::int64_t value;
        int places;
        std::vector<int> frames;  // ms0 first
    } cases[] = {
        {0, 7, {1, 1, 1, 1, 1, 1, 1}},
        {12345678, 7, {9, 8, 7, 6, 5, 4, 3}},  // the eighth digit is dropped
        {-305, 7, {6, 1, 4, 1, 1, 1, 1}},
        {98765, 3, {6, 7, 8, 10, 10, 10, 10}},  // places past the count are left alone
        {INT64_MIN, 7, {9, 1, 9, 6, 8, 8, 5}},  // ...4775808: its size does not fit its own type
    };
    for (const auto& c : cases) {
        auto counter = counterWith(7);
        DigitCounter::show(*counter, c.value, c.places);
        EXPECT_EQ(frames(*counter), c.frames) << c.value;
    }
}

TEST(DigitCounterTest, SkipsAMissingPlace) {
    platform::Run run;
    auto counter = counterWith(2);
    DigitCounter::show(*counter, 4321);
    EXPECT_EQ(frames(*counter), (std::vector<int>{2, 3}));
}

// A counter set every frame is set again only when its value, or its digit clips, change.
TEST(DigitCounterTest, ARememberedCounterIsSetAgainOnlyWhenSomethingChanged) {
    platform::Run run;
    auto counter = counterWith(3);
    DigitCounter::Shown shown;
    DigitCounter::show(*counter, 123, shown, 3);
    EXPECT_EQ(frames(*counter), (std::vector<int>{4, 3, 2}));

    // A digit turned by hand stays as it is while the same value is shown: nothing was set.
    counter->child<platform::MovieClip>("ms0")->gotoAndStop(9);
    DigitCounter::show(*counter, 123, shown, 3);
    EXPECT_EQ(frames(*counter), (std::vector<int>{9, 3, 2}));

    DigitCounter::show(*counter, 124, shown, 3);
    EXPECT_EQ(frames(*counter), (std::vector<int>{5, 3, 2}));

    // A new value turns only the places whose digit differs from the remembered one.
    counter->child<platform::MovieClip>("ms2")->gotoAndStop(9);
    DigitCounter::show(*counter, 134, shown, 3);
    EXPECT_EQ(frames(*counter), (std::vector<int>{5, 4, 9}));
    DigitCounter::show(*counter, 124, shown, 3);

    // New digit clips show the remembered value too.
    counter->removeChild(*counter->child<platform::MovieClip>("ms2"));
    auto fresh = digitClip(10);
    fresh->setName("ms2");
    counter->addChild(fresh);
    DigitCounter::show(*counter, 124, shown, 3);
    EXPECT_EQ(frames(*counter), (std::vector<int>{5, 3, 2}));

    // So does another counter given the same memory.
    auto other = counterWith(3);
    DigitCounter::show(*other, 124, shown, 3);
    EXPECT_EQ(frames(*other), (std::vector<int>{5, 3, 2}));
}

/// The one text field a digit clip of the game's art shows.
std::shared_ptr<platform::TextField> fieldOf(const platform::MovieClip& digit, std::size_t index = 0) {
    return digit.numChildren() > index
               ? std::dynamic_pointer_cast<platform::TextField>(digit.getChildAt(index))
               : nullptr;
}

struct GameDigits : testing::Test {
    GameDigits() { platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR); }
    static std::shared_ptr<platform::MovieClip> make(const char* symbol) {
        return std::dynamic_pointer_cast<platform::MovieClip>(
            platform::AssetLibrary::instance().create(symbol));
    }
    platform::Run run;
};

// A counter of the game's art changes the frames of its digits, and each digit's field shows the new
// digit: the same field, never made again.
TEST_F(GameDigits, ACounterChangesItsDigitsTextsNotTheirFields) {
    for (const char* symbol : {"FlightScore", "FlightMoney", "ResultCounterDigits"}) {
        SCOPED_TRACE(symbol);
        auto counter = make(symbol);
        ASSERT_TRUE(counter);
        std::vector<std::shared_ptr<platform::TextField>> fields;
        for (int place = 0; place < 7; ++place) {
            auto digit = counter->child<platform::MovieClip>("ms" + std::to_string(place));
            ASSERT_TRUE(digit);
            fields.push_back(fieldOf(*digit));
            ASSERT_TRUE(fields.back());
        }
        for (const std::int64_t value : {9876543LL, 1020304LL, 0LL, 5555555LL}) {
            DigitCounter::show(*counter, value);
            std::string shown;
            for (int place = 6; place >= 0; --place) {
                const auto digit = counter->child<platform::MovieClip>("ms" + std::to_string(place));
                ASSERT_EQ(digit->numChildren(), 1U);
                EXPECT_EQ(fieldOf(*digit), fields[static_cast<std::size_t>(place)]) << "place " << place;
                shown += fieldOf(*digit)->text();
            }
            EXPECT_EQ(shown, std::to_string(value + 10000000).substr(1));
        }
    }
}

// The altitude's two low digits stand in one clip of 100 frames, frame 1 + value; a rolling digit rolls
// to its new digit and rests there. Both keep their fields.
TEST_F(GameDigits, TheAltitudesDigitsKeepTheirFields) {
    auto low = make("FlightLowDigits");
    ASSERT_TRUE(low);
    const auto tens = fieldOf(*low, 0);
    const auto units = fieldOf(*low, 1);
    ASSERT_TRUE(tens && units);
    for (const int value : {47, 0, 99, 10, 9}) {
        low->gotoAndStop(1 + value);
        ASSERT_EQ(low->numChildren(), 2U);
        EXPECT_EQ(fieldOf(*low, 0), tens);
        EXPECT_EQ(fieldOf(*low, 1), units);
        EXPECT_EQ(tens->text() + units->text(), std::to_string(100 + value).substr(1));
    }

    auto roll = make("FlightRollDigit");
    ASSERT_TRUE(roll);
    const auto field = fieldOf(*roll);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "0");
    for (const auto& [label, digit] : {std::pair{"t0_1", "1"}, std::pair{"t1_2", "2"}, std::pair{"t2_1", "1"},
                                       std::pair{"t9_0", "0"}, std::pair{"t0_9", "9"}}) {
        roll->gotoAndPlay(std::string_view(label));
        for (int frame = 0; frame < 3; ++frame) {
            roll->stepFrame();
        }
        EXPECT_FALSE(roll->isPlaying()) << label;
        ASSERT_EQ(roll->numChildren(), 1U);
        EXPECT_EQ(fieldOf(*roll), field) << label;
        EXPECT_EQ(field->text(), digit) << label;
        EXPECT_EQ(field->colorTransform(), platform::ColorTransform{}) << label << ": settled, no longer lit";
    }
}

}  // namespace
}  // namespace velmorra
