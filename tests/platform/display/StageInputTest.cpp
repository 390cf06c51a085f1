/*
 * Drives a stage with finger and key calls and compares what listeners heard, in exact order, with
 * an expected list. The touch tests attach a shared log to the objects they watch; each event
 * becomes one line of text, so comparing two vectors checks the object, type, finger and order
 * together. The button and key tests read states or return values instead, and the slider test has
 * a small recorder of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Slider.h"
#include "platform/display/SliderEvent.h"
#include "platform/display/TouchEvent.h"

using namespace platform;

namespace {

/// Writes "name:type#finger" for every touch event it hears.
struct TouchLog {
    std::vector<std::string> lines;
    // self must be the pointer that owns this same log: events go to self's onTouch, so passing
    // another log would fill that one's lines and leave this one empty.
    void listen(DisplayObject& target, const std::shared_ptr<TouchLog>& self,
                std::initializer_list<std::string_view> types) {
        for (auto type : types) {
            target.addEventListener(type, self, &TouchLog::onTouch);
        }
    }
    void onTouch(TouchEvent& e) {
        // The current target is the object whose listener is running, not the one touched, so a
        // tap on "btn" heard at its parent is written "window:click#0".
        lines.push_back(e.currentTargetAs<DisplayObject>()->name() + ":" + e.type() + "#" +
                        std::to_string(e.touchPointId()));
    }
};

}  // namespace

class StageInputTest : public DisplayTest {
  protected:
    std::shared_ptr<TouchLog> log = std::make_shared<TouchLog>();
};

TEST_F(StageInputTest, TwoFingersEachHaveTheirOwnOverAndOut) {
    // Two touch buttons side by side, as the boost and engine-cut areas.
    auto boost = box(100.0, "B");
    auto cut = box(100.0, "D");
    // B covers x 0 to 100 and D x 200 to 300, which leaves x 150 on neither.
    cut->setX(200.0);
    stage->addChild(boost);
    stage->addChild(cut);
    for (auto* b : {boost.get(), cut.get()}) {
        log->listen(*b, log, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_OUT});
    }
    stage->fingerDown(1, 50, 50);
    stage->fingerDown(2, 250, 50);
    stage->fingerMove(1, 150, 50);  // finger 1 slides off B; finger 2 still holds D
    stage->fingerUp(2, 250, 50);
    // Lifting finger 2 gives D an end and then an out, while finger 1, which slid off and was
    // never lifted, gives B an out with no end.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"B:touchBegin#1", "D:touchBegin#2", "B:touchOut#1",
                                                    "D:touchEnd#2", "D:touchOut#2"}));
}

TEST_F(StageInputTest, TapClicksBubbleAndNeedTheSameObjectAtBothEnds) {
    auto window = std::make_shared<Sprite>();
    window->setName("window");
    auto button = box(50.0, "btn");
    window->addChild(button);
    stage->addChild(window);
    log->listen(*window, log, {TouchEvent::CLICK});
    stage->setScreenSize(960, 1600);  // two screen pixels for each scene pixel
    // Finger positions are in screen pixels: 20 and 40 land at 10 and 20 in the scene, both inside
    // the 50 wide button, while 400 lands at 200, outside it.
    stage->fingerDown(0, 20, 20);
    stage->fingerUp(0, 40, 40);
    stage->fingerDown(0, 20, 20);
    stage->fingerUp(0, 400, 400);  // lifted elsewhere: no click
    EXPECT_EQ(log->lines, (std::vector<std::string>{"window:click#0"}));
}

TEST_F(StageInputTest, EveryFingerClicksWhatItTapped) {
    // A finger going down or up at x, on the two buttons of the first test; every case on a stage of
    // its own, so fingers left held do not carry over.
    struct Touch {
        bool down;
        int finger;
        double x;
    };
    constexpr bool kDown = true;
    constexpr bool kUp = false;
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        std::vector<std::string> clicks;
    };
    // The expected clicks stand in the order the fingers lift. In the third case finger 1 presses
    // B and lifts over D, which clicks neither, and finger 2 still gets its click because its own
    // press and lift both land on D.
    const Case cases[] = {
        {"one finger", {{kDown, 1, 50}, {kUp, 1, 60}}, {"B:click#1"}},
        {"a second finger taps while the first is held",
         {{kDown, 1, 50}, {kDown, 2, 250}, {kUp, 2, 250}, {kDown, 3, 50}, {kUp, 3, 50}},
         {"D:click#2", "B:click#3"}},
        {"the held finger lifts on another object",
         {{kDown, 1, 50}, {kDown, 2, 250}, {kUp, 1, 250}, {kUp, 2, 250}},
         {"D:click#2"}},
        {"two fingers on one button",
         {{kDown, 1, 50}, {kDown, 2, 60}, {kUp, 2, 60}, {kUp, 1, 40}},
         {"B:click#2", "B:click#1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto caseStage = std::make_shared<Stage>();
        auto caseLog = std::make_shared<TouchLog>();
        auto boost = box(100.0, "B");
        auto cut = box(100.0, "D");
        cut->setX(200.0);
        caseStage->addChild(boost);
        caseStage->addChild(cut);
        for (auto* b : {boost.get(), cut.get()}) {
            caseLog->listen(*b, caseLog, {TouchEvent::CLICK});
        }
        for (const Touch& t : c.touches) {
            if (t.down) {
                caseStage->fingerDown(t.finger, t.x, 50);
            } else {
                caseStage->fingerUp(t.finger, t.x, 50);
            }
        }
        EXPECT_EQ(caseLog->lines, c.clicks);
    }
}

TEST_F(StageInputTest, ButtonShowsPressedWhileItsFingerIsOnIt) {
    auto up = box(40.0, "up");
    auto down = box(40.0, "down");
    auto button = std::make_shared<SimpleButton>(up, nullptr, down);
    stage->addChild(button);
    EXPECT_EQ(button->currentLook(), up);
    stage->fingerDown(3, 10, 10);
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    EXPECT_EQ(button->currentLook(), down);
    stage->fingerMove(3, 100, 100);
    EXPECT_EQ(button->state(), SimpleButton::State::Up) << "sliding off counts as release";
    // The finger was not lifted in between, so coming back shows the button pressed again without
    // a new press.
    stage->fingerMove(3, 10, 10);
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    stage->fingerUp(3, 10, 10);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
}

TEST_F(StageInputTest, SliderDragSendsValuesAndOneChange) {
    auto slider = std::make_shared<Slider>();
    slider->setPosition(100.0, 400.0);
    slider->setLength(200.0);
    slider->setRange(0.0, 10.0);
    // With 200 px for a range of 10, one step of 1 is 20 px of track.
    slider->setSnapInterval(1.0);
    slider->setValue(8.0);
    stage->addChild(slider);
    struct Seen {
        std::vector<std::string> lines;
        void on(SliderEvent& e) {
            // The cast drops the fraction, which loses nothing here because values snap to whole
            // numbers.
            lines.push_back(e.type() + "=" + std::to_string(static_cast<int>(e.value())));
        }
    };
    auto seen = std::make_shared<Seen>();
    for (auto type : {SliderEvent::THUMB_DRAG, SliderEvent::CHANGE}) {
        slider->addEventListener(type, seen, &Seen::on);
    }
    // The thumb of 8 stands at x 260; the finger takes it to 3 (x 160), then far past the end.
    stage->fingerDown(0, 260, 400);
    // x 161 is 61 px along the track, or 3.05, which snaps to 3.
    stage->fingerMove(0, 161, 400);
    EXPECT_EQ(slider->value(), 3.0) << "the value moves before the finger lifts";
    // Both coordinates are far off the slider; the drag goes on, and the value stops at the
    // range's end, 10.
    stage->fingerMove(0, 900, 700);
    stage->fingerUp(0, 900, 700);
    EXPECT_EQ(seen->lines, (std::vector<std::string>{"thumbDrag=3", "thumbDrag=10", "change=10"}));
    // The thumb's x counts from the slider's own origin, so the end of the track is 200 although
    // it stands at 300 on the stage.
    EXPECT_NEAR(slider->thumb()->x(), 200.0, 1e-9);
    slider->setValue(-4.0);
    EXPECT_EQ(slider->value(), 0.0);
    EXPECT_EQ(seen->lines.size(), 3U) << "setting the value in code sends nothing";
}

TEST_F(StageInputTest, BackKeyDefaultCanBePrevented) {
    struct Keys {
        void on(KeyboardEvent& e) {
            if (e.key() == Key::Back) {
                e.preventDefault();
            }
        }
    };
    auto keys = std::make_shared<Keys>();
    stage->addEventListener(KeyboardEvent::KEY_DOWN, keys, &Keys::on);
    // keyDown answers whether the default action is still to be done: false for Back, which the
    // listener prevents, and true for Escape, which it hears but leaves alone.
    EXPECT_FALSE(stage->keyDown(Key::Back));
    EXPECT_TRUE(stage->keyDown(Key::Escape));
}
