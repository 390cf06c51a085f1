/*
 * Checks that widths already measured are remembered, by counting how often the engine handed in
 * is really asked.
 */
#include <gtest/gtest.h>

#include "platform/display/TextMeasures.h"

using namespace platform;

namespace {

/// Fixed metrics that count how often they are asked.
class CountingFontEngine : public FixedFontEngine {
  public:
    double measure(const Font& font, int pixelSize, std::string_view text) const override {
        ++asked;
        return FixedFontEngine::measure(font, pixelSize, text);
    }
    // Mutable because measure is const and still has to count.
    mutable int asked = 0;
};

}  // namespace

TEST(TextMeasuresTest, AsksTheEngineOnceForEachTextFontAndSize) {
    CountingFontEngine engine;
    TextMeasures measures;
    const Font plain;
    const Font bold{"Play", true};
    // 0.5 of the size per character.
    EXPECT_DOUBLE_EQ(measures.measure(engine, plain, 20, "1234"), 40.0);
    EXPECT_DOUBLE_EQ(measures.measure(engine, plain, 20, "1234"), 40.0);
    EXPECT_EQ(engine.asked, 1);
    // Size, font and text each change alone against the kept entry, so none of these calls can
    // reuse it: 1 + 3 = 4.
    measures.measure(engine, plain, 10, "1234");
    measures.measure(engine, bold, 20, "1234");
    measures.measure(engine, plain, 20, "12345");
    EXPECT_EQ(engine.asked, 4);
}

TEST(TextMeasuresTest, StartsAgainRatherThanGrowWithoutEnd) {
    CountingFontEngine engine;
    TextMeasures measures;
    // The bound is inclusive, so kMostKept + 1 different texts are measured, one more than fits;
    // asking for "0" once more then makes kMostKept + 2.
    for (std::size_t i = 0; i <= TextMeasures::kMostKept; ++i) {
        measures.measure(engine, {}, 12, std::to_string(i));
    }
    measures.measure(engine, {}, 12, "0");
    EXPECT_EQ(engine.asked, static_cast<int>(TextMeasures::kMostKept) + 2) << "the first width was let go";
}
