#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Run.h"
#include "platform/display/FontEngine.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

/// The fixed engine's metrics, with bold letters wider by `widening` times.
class BoldFontEngine : public FixedFontEngine {
  public:
    explicit BoldFontEngine(double widening = 1.5) : _widening(widening) {}
    double measure(const Font& font, int pixelSize, std::string_view text) const override {
        return (font.bold ? _widening : 1.0) * FixedFontEngine::measure(font, pixelSize, text);
    }

  private:
    double _widening;
};

/// Every letter twice as wide, to tell a layout made with one engine from one made with another.
class WideFontEngine : public BoldFontEngine {
  public:
    double measure(const Font& font, int pixelSize, std::string_view text) const override {
        return 2.0 * BoldFontEngine::measure(font, pixelSize, text);
    }
};

/// A wrapping field 64 px wide of size 10, as a window sets one up.
void setUp(TextField& field) {
    field.setWordWrap(true);
    field.setMultiline(true);
    field.setBoxSize(64.0, 40.0);
    TextFormat format;
    format.size = 10.0;
    field.setFormat(format);
}

struct Change {
    const char* what;
    std::function<void(TextField&)> make;
};

// A field remembers the last texts it laid out; whatever changed since, it must lay out exactly as a
// new field given the same settings and text does.
TEST(TextLayoutTest, ARememberedLayoutIsUsedOnlyWhereNothingElseChanged) {
    const Change changes[] = {
        {"nothing", [](TextField&) {}},
        {"a narrower box", [](TextField& f) { f.setBoxSize(34.0, 40.0); }},
        {"a larger size",
         [](TextField& f) {
             TextFormat format = f.format();
             format.size = 14.0;
             f.setFormat(format);
         }},
        {"more leading",
         [](TextField& f) {
             TextFormat format = f.format();
             format.leading = 3.0;
             f.setFormat(format);
         }},
        {"bold",
         [](TextField& f) {
             TextFormat format = f.format();
             format.bold = true;
             f.setFormat(format);
         }},
        {"no wrapping", [](TextField& f) { f.setWordWrap(false); }},
        {"another font engine", [](TextField&) { FontEngine::install(std::make_shared<WideFontEngine>()); }},
    };
    const std::string text = "one two three four";
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        platform::Run run;
        FontEngine::install(std::make_shared<BoldFontEngine>());
        TextField remembering;
        setUp(remembering);
        remembering.setText(text);
        remembering.setText("7");
        change.make(remembering);
        remembering.setText(text);

        TextField fresh;
        setUp(fresh);
        change.make(fresh);
        fresh.setText(text);
        EXPECT_EQ(remembering.lines(), fresh.lines());
        EXPECT_DOUBLE_EQ(remembering.textWidth(), fresh.textWidth());
        EXPECT_DOUBLE_EQ(remembering.textHeight(), fresh.textHeight());
        EXPECT_DOUBLE_EQ(remembering.boxWidth(), fresh.boxWidth());
    }
}

}  // namespace
}  // namespace platform
