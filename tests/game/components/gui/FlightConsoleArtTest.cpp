/*
 * The shipped art is loaded and measured, without any game logic running, to hold the layout to
 * what a flight needs. Parts are found by their dotted paths in the window clip, set to the frame
 * in question and compared by their boxes. Boxes can be compared only when taken in the same
 * coordinate space, so each test picks one container and measures everything against it. Renaming
 * or moving a part in the art shows up here as a missing part or a box out of bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace velmorra {
namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using platform::Rect;

/// The game window as the game's own art draws it.
class FlightConsoleArtTest : public testing::Test {
  protected:
    // The window's width, and the strip at its right that the instrument panel slides into, px.
    static constexpr double kWidth = 480;
    static constexpr double kSlide = 51;
    // Top edge of the console in window coordinates, px; the engine buttons may not reach above
    // it.
    static constexpr double kConsoleTop = 590;
    // Least width and height of a button meant for a finger, px.
    static constexpr double kMinTouch = 44;

    // The library has to be loaded before anything is created from it. The cast leaves `window`
    // null when the symbol is no movie clip, which is why the tests assert it first.
    FlightConsoleArtTest() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        window =
            std::dynamic_pointer_cast<MovieClip>(platform::AssetLibrary::instance().create("GameWindow"));
    }

    // Box of the part at `path` in window coordinates. A missing part is recorded as a failure and
    // yields an empty box, so the caller runs on without touching a null pointer.
    Rect bounds(std::string_view path) const {
        const auto part = window->descendant<DisplayObject>(path);
        EXPECT_TRUE(part) << path;
        return part ? part->getBounds(*window) : Rect{};
    }

    /// Every text field below `root`, in the order drawn.
    static void collectTexts(const DisplayObjectContainer& root,
                             std::vector<std::shared_ptr<DisplayObject>>& out) {
        // Results are appended, so a caller that reuses its vector must clear it first. Hidden
        // fields are collected too, and children that are neither text nor container are passed
        // over.
        for (const auto& child : root.children()) {
            if (std::dynamic_pointer_cast<platform::TextField>(child)) {
                out.push_back(child);
            } else if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
                collectTexts(*container, out);
            }
        }
    }

    // Declared before the window, so it is set up first and torn down last.
    platform::Run run;
    std::shared_ptr<MovieClip> window;
};

TEST_F(FlightConsoleArtTest, AltitudeReadsAsSevenEvenDigitsThenThePaintedHundreds) {
    ASSERT_TRUE(window);
    const auto altitude = window->descendant<DisplayObjectContainer>("heightBar.altitude");
    const auto digits = window->descendant<DisplayObjectContainer>("heightBar.altitude.num");
    ASSERT_TRUE(altitude && digits);
    // A value with two different low digits, so that the pair shows two texts of its own.
    window->descendant<MovieClip>("heightBar.altitude.num.num0")->gotoAndStop(1 + 57);

    // `cells` keeps the order of collection: the seven digits at 0 to 6, then the painted pair at
    // 7 and 8. The checks below rely on these positions.
    std::vector<std::shared_ptr<DisplayObject>> cells;
    collectTexts(*digits, cells);
    ASSERT_EQ(cells.size(), 7u);
    for (const char* painted : {"painted0", "painted1"}) {
        cells.push_back(altitude->getChildByName(painted));
        ASSERT_TRUE(cells.back()) << painted;
    }
    // Boxes are measured in the altitude container, the common parent of the digits and the
    // painted pair. They are sorted from left to right because drawing order need not follow
    // position; `cells` itself stays unsorted.
    std::vector<Rect> boxes;
    for (const auto& cell : cells) {
        boxes.push_back(cell->getBounds(*altitude));
    }
    std::sort(boxes.begin(), boxes.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
    // The painted pair must be the last two cells, right of every digit.
    EXPECT_GE(cells[7]->getBounds(*altitude).left(), boxes[6].left());
    EXPECT_GE(cells[8]->getBounds(*altitude).left(), boxes[6].left());

    // The first two cells set the pitch for the whole row. With left edges at 0 and 20, the next
    // cell may start between 39.5 and 40.5, and no cell may reach into its right neighbour.
    const double pitch = boxes[1].left() - boxes[0].left();
    EXPECT_GT(pitch, 0);
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_NEAR(boxes[i].left() - boxes[i - 1].left(), pitch, 0.5) << "cell " << i;
        EXPECT_LE(boxes[i - 1].right(), boxes[i].left()) << "cells " << i - 1 << " and " << i << " overlap";
    }
}

TEST_F(FlightConsoleArtTest, RollingDigitsShowOneWholeDigitInTheirWindowOnEveryFrame) {
    // The window has no mask: a digit drawn outside its cell spills over the console, and a roll
    // that starts see-through leaves the cell blank on the frame it is set going.
    ASSERT_TRUE(window);
    const auto digits = window->descendant<DisplayObjectContainer>("heightBar.altitude.num");
    ASSERT_TRUE(digits);
    constexpr double kSlack = 0.5;  // px
    // The lowest place, num0, is left out: it shows a pair of digits, while this test expects a
    // single text per clip.
    for (int place = 1; place <= 4; ++place) {
        const std::string name = "num" + std::to_string(place);
        const auto digit = digits->child<MovieClip>(name);
        ASSERT_TRUE(digit) << name;
        digit->gotoAndStop(1);
        std::vector<std::shared_ptr<DisplayObject>> shown;
        collectTexts(*digit, shown);
        ASSERT_EQ(shown.size(), 1u) << name;
        // The resting digit on frame 1 defines the cell. It is measured in the parent's space, the
        // same as every later frame, so any drift of the text during the roll shows in full.
        const Rect cell = shown.front()->getBounds(*digits);
        for (int frame = 1; frame <= digit->totalFrames(); ++frame) {
            digit->gotoAndStop(frame);
            shown.clear();
            collectTexts(*digit, shown);
            // A frame may hold further texts that are switched off; just one may be visible.
            std::erase_if(shown, [](const auto& text) { return !text->visible(); });
            ASSERT_EQ(shown.size(), 1u) << name << " frame " << frame;
            const Rect box = shown.front()->getBounds(*digits);
            EXPECT_EQ(shown.front()->alpha(), 1) << name << " frame " << frame;
            EXPECT_GE(box.left(), cell.left() - kSlack) << name << " frame " << frame;
            EXPECT_LE(box.right(), cell.right() + kSlack) << name << " frame " << frame;
            EXPECT_GE(box.top(), cell.top() - kSlack) << name << " frame " << frame;
            EXPECT_LE(box.bottom(), cell.bottom() + kSlack) << name << " frame " << frame;
        }
    }
}

TEST_F(FlightConsoleArtTest, PauseSlidersStayInsideThePauseWindow) {
    ASSERT_TRUE(window);
    const auto pause = window->descendant<DisplayObjectContainer>("pauseWnd");
    ASSERT_TRUE(pause);
    // The panel is taken to be the first child, the one drawn at the back. Art placed beneath it
    // would become the reference instead.
    const Rect panel = pause->children().front()->getBounds(*pause);
    for (const char* slider : {"musicSlider", "sfxSlider"}) {
        const auto part = pause->child<DisplayObject>(slider);
        ASSERT_TRUE(part) << slider;
        const Rect box = part->getBounds(*pause);
        EXPECT_GE(box.left(), panel.left()) << slider;
        EXPECT_LE(box.right(), panel.right()) << slider;
    }
}

TEST_F(FlightConsoleArtTest, ConsoleInstrumentsKeepClearOfThePanelsSlide) {
    ASSERT_TRUE(window);
    // Measured shown, as they are in flight.
    for (const char* panel : {"heightBar.fuel", "heightBar.boosters"}) {
        // The gauges are unseen on their first frame, so they are moved on to a frame where they
        // show.
        window->descendant<MovieClip>(panel)->gotoAndStop(10);
    }
    const auto bar = window->descendant<DisplayObjectContainer>("heightBar");
    ASSERT_TRUE(bar);
    for (const auto& child : bar->children()) {
        if (child->name() == "heightDisplay" || child->name() == "rocketIcon") {
            continue;  // the strip itself, which slides out of view
        }
        const Rect box = child->getBounds(*window);
        // 480 - 51 leaves 429 px for the fixed instruments; anything further right would lie under
        // the sliding panel.
        EXPECT_LE(box.right(), kWidth - kSlide) << child->name();
        EXPECT_GE(box.left(), 0) << child->name();
    }
}

TEST_F(FlightConsoleArtTest, GaugePanelsRestUnseenUntilShown) {
    ASSERT_TRUE(window);
    for (const char* gauge : {"heightBar.fuel.fuel", "heightBar.boosters.boosters"}) {
        const auto part = window->descendant<DisplayObject>(gauge);
        ASSERT_TRUE(part) << gauge;
        // Only the inner clip has to be transparent, and on the frame the window is created with,
        // since nothing has moved the panels on yet.
        EXPECT_EQ(part->alpha(), 0) << gauge;
    }
}

TEST_F(FlightConsoleArtTest, EngineButtonsAreWideTouchTargetsInTheConsole) {
    ASSERT_TRUE(window);
    const Rect cut = bounds("Dmove");
    const Rect boost = bounds("Bmove");
    for (const Rect& button : {cut, boost}) {
        EXPECT_GE(button.width, kMinTouch);
        EXPECT_GE(button.height, kMinTouch);
        EXPECT_GE(button.top(), kConsoleTop);
        EXPECT_GE(button.left(), 0);
        EXPECT_LE(button.right(), kWidth);
    }
    // The cut button lies wholly to the left of the boost button; touching edges are allowed, an
    // overlap is not.
    EXPECT_LE(cut.right(), boost.left());
    // Together they span most of the console.
    EXPECT_GE(boost.right() - cut.left(), 0.9 * kWidth);
}

TEST_F(FlightConsoleArtTest, ResultPanelCoversTheFlightScreenAndClearsItsTopButtons) {
    ASSERT_TRUE(window);
    auto result =
        std::dynamic_pointer_cast<MovieClip>(platform::AssetLibrary::instance().create("ResultAnimMov"));
    ASSERT_TRUE(result);
    // Where the flight puts it, played in, and its panel lifted as the result screen lifts it.
    result->setPosition(300, 270);
    // The clip must be in the window before it is measured, or its boxes would not share the
    // window's coordinates.
    window->addChild(result);
    result->gotoAndStop(result->totalFrames());
    const auto panel = result->child<DisplayObject>("window");
    ASSERT_TRUE(panel);
    // The lift of 30 px comes after the jump to the last frame, so that it starts from the panel's
    // final place.
    panel->setY(panel->y() - 30);

    // In window coordinates the screen runs from -60 to 800 - 60 = 740, and the whole clip has to
    // cover that.
    const Rect whole = result->getBounds(*window);
    // The window stands 60 px down the 800 px screen.
    EXPECT_LE(whole.left(), 0);
    EXPECT_GE(whole.right(), kWidth);
    EXPECT_LE(whole.top(), -60);
    EXPECT_GE(whole.bottom(), 740);

    // The card alone is narrower in its duty than the whole clip: its top edge must lie below both
    // buttons, so they stay uncovered.
    const Rect card = panel->getBounds(*window);
    for (const char* button : {"pauseBtn", "helpGameBtn"}) {
        EXPECT_GE(card.top(), bounds(button).bottom()) << button;
    }
}

TEST_F(FlightConsoleArtTest, ResultLinesAreReadableOnEveryFrameOfTheirSwell) {
    // The panel fills within one tick, total included, so a line that faded in would stand blank.
    auto result =
        std::dynamic_pointer_cast<MovieClip>(platform::AssetLibrary::instance().create("ResultAnimMov"));
    ASSERT_TRUE(result);
    // The lines are looked up on the clip's last frame, where the panel has arrived.
    result->gotoAndStop(result->totalFrames());
    for (const char* name :
         {"timeMoney", "heightMoney", "checkpoints", "achievements", "gathered", "bonusValue"}) {
        const auto line = result->descendant<MovieClip>(std::string("window.") + name);
        ASSERT_TRUE(line) << name;
        for (int frame = 1; frame <= line->totalFrames(); ++frame) {
            line->gotoAndStop(frame);
            // The text is fetched anew on each frame, so a frame that lacks it or puts another in
            // its place is caught. Its opacity must be exactly 1 from the first frame on; the
            // swell may change its size only.
            const auto txt = line->child<DisplayObject>("txt");
            ASSERT_TRUE(txt) << name << " frame " << frame;
            EXPECT_EQ(txt->alpha(), 1) << name << " frame " << frame;
        }
    }
}

}  // namespace
}  // namespace velmorra
