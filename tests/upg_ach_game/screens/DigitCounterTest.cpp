#include "upg_ach_game/screens/DigitCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Run.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/MovieClip.h"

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

}  // namespace
}  // namespace velmorra
