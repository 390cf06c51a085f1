/*
 * Drives a BasicScreen through its buttons and reads the outcome from the state they act on: the
 * current screen name, the mute flags, the stage quality and the frame each button rests on. The
 * screens are built from bare named clips instead of the game's art, and the fixture's show()
 * registers one with the ScreenManager and makes it current. A click is an event dispatched
 * straight at a button. Navigation is told apart from the mute switches by a sound object that
 * counts its calls.
 */
#include "upg_ach_game/screens/BasicScreen.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ScreenManager.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {
namespace {

using platform::MovieClip;

// The frame count has to cover the states a button shows, two for a mute switch and three for the
// quality button, since the tests read a state as a frame number. The name is what part() later
// looks up.
std::shared_ptr<MovieClip> clipOf(int frames, const std::string& name) {
    auto definition = std::make_shared<platform::ClipDefinition>();
    definition->frameCount = frames;
    auto clip = std::make_shared<MovieClip>(definition, nullptr);
    clip->setName(name);
    return clip;
}

/// A screen whose window holds exactly the children a test asks for.
class TestScreen : public BasicScreen {
  public:
    explicit TestScreen(const std::vector<std::shared_ptr<platform::DisplayObject>>& children) {
        _window = clipOf(1, "window");
        for (const auto& child : children) {
            _window->addChild(child);
        }
        addChild(_window);
    }
    // Opens the window lookup to the tests. The default type is enough to click a child; ask for
    // MovieClip where its frame is read.
    template <class T = platform::DisplayObject>
    std::shared_ptr<T> part(std::string_view name) const {
        return windowChild<T>(name);
    }
};

std::shared_ptr<TestScreen> screenWith(std::vector<std::shared_ptr<platform::DisplayObject>> children = {}) {
    return BasicScreen::make<TestScreen>(children);
}

/// Counts the navigation clicks.
struct CountingSounds : BaseSounds {
    void buttonClick() override { ++clicks; }
    int clicks = 0;
};

void click(platform::DisplayObject& target) {
    platform::TouchEvent event(platform::TouchEvent::CLICK, true, 0, true, {}, {});
    target.dispatchEvent(event);
}

class BasicScreenTest : public testing::Test {
  protected:
    // The host goes on the stage first, so that a screen shown through the manager is on the stage
    // too. GoogleTest builds a new fixture for each test, so the click count starts at zero.
    void SetUp() override {
        stage->addChild(main);
        platform::ScreenManager::instance().setHost(main);
        Zylo::setFactories(nullptr, sounds);
    }

    /// Registers the screen under `name` and makes it current.
    template <class T>
    std::shared_ptr<T> show(const std::string& name, std::shared_ptr<T> screen) {
        platform::ScreenManager::instance().registerScreen(name, screen);
        platform::ScreenManager::instance().goTo(name);
        return screen;
    }

    // Declared first, so it is built before the stage, the host and the sounds, and destroyed
    // after them.
    platform::Run run;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Sprite> main = std::make_shared<platform::Sprite>();
    std::shared_ptr<CountingSounds> sounds = std::make_shared<CountingSounds>();
};

TEST_F(BasicScreenTest, EachNavigationButtonLeadsToItsOwnScreenAndClicks) {
    auto menu = show("menu", screenWith({clipOf(1, "startComicsBtn"), clipOf(1, "achBtn")}));
    auto comics = screenWith();
    auto achievements = screenWith();
    auto& screens = platform::ScreenManager::instance();
    // Registered but not shown, so only the click below can make either of them current.
    screens.registerScreen(Screens::START_COMICS, comics);
    screens.registerScreen(Screens::ACHIEVEMENTS, achievements);

    click(*menu->part("startComicsBtn"));
    EXPECT_EQ(screens.currentName(), Screens::START_COMICS);
    EXPECT_EQ(sounds->clicks, 1);

    // Going back by goTo() must not count as a click: the total of 2 below is one for each button.
    screens.goTo("menu");
    click(*menu->part("achBtn"));
    EXPECT_EQ(screens.currentName(), Screens::ACHIEVEMENTS);
    EXPECT_EQ(sounds->clicks, 2);

    // A hidden screen's buttons are unwired.
    click(*menu->part("startComicsBtn"));
    EXPECT_EQ(screens.currentName(), Screens::ACHIEVEMENTS);
}

TEST_F(BasicScreenTest, AMuteSetOnOneScreenShowsOnTheNext) {
    auto first = show("first", screenWith({clipOf(2, "musicBtn")}));
    // Built before the mute is set but shown after it, so its frames have to come from the mixer's
    // state at showing time.
    auto second = screenWith({clipOf(2, "musicBtn"), clipOf(2, "soundBtn")});
    EXPECT_EQ(first->part<MovieClip>("musicBtn")->currentFrame(), 1);

    click(*first->part("musicBtn"));
    EXPECT_TRUE(SoundManager::instance().isMuted(SoundManager::MUSIC));
    EXPECT_FALSE(SoundManager::instance().isMuted(SoundManager::SFX));
    // Frame 1 stands for sound on and frame 2 for muted.
    EXPECT_EQ(first->part<MovieClip>("musicBtn")->currentFrame(), 2);

    show("second", second);
    EXPECT_EQ(second->part<MovieClip>("musicBtn")->currentFrame(), 2);
    // Only the music was muted, so the two switches must differ.
    EXPECT_EQ(second->part<MovieClip>("soundBtn")->currentFrame(), 1);
    EXPECT_EQ(sounds->clicks, 0);  // the mute switches are not navigation
}

TEST_F(BasicScreenTest, TheQualityButtonStepsDownAndWrapsOnceOnTheStage) {
    auto screen = show("q", screenWith({clipOf(3, "qualityBtn")}));
    auto button = screen->part<MovieClip>("qualityBtn");
    // show() has already activated the screen, so the new quality is picked up by taking the
    // screen down and putting it up again.
    stage->setQuality(platform::RenderQuality::Medium);
    screen->deactivateElements();
    screen->removeFromParent();
    screen->activateElements();
    main->addChild(screen);  // the frame is set only once the screen is on the stage
    EXPECT_EQ(button->currentFrame(), 2);

    // Starting from Medium on frame 2, the clicks give Low on 1, then wrap to High on 3, then
    // return to Medium on 2.
    const std::pair<platform::RenderQuality, int> steps[] = {{platform::RenderQuality::Low, 1},
                                                             {platform::RenderQuality::High, 3},
                                                             {platform::RenderQuality::Medium, 2}};
    for (const auto& [quality, frame] : steps) {
        // One click must move one step. A handler left over from the first activation would make
        // it two, and the first click would land on High instead of Low.
        click(*button);
        EXPECT_EQ(stage->quality(), quality);
        EXPECT_EQ(button->currentFrame(), frame);
    }
}

TEST_F(BasicScreenTest, FocusLossStopsEverySoundCategoryAndReturnPlaysThem) {
    auto screen = screenWith();
    // This screen is never shown; gameVars() is the one call made on it before the focus changes.
    screen->gameVars();
    SoundManager& mixer = SoundManager::instance();
    stage->focusOut();
    EXPECT_FALSE(mixer.isPlaying(SoundManager::SFX));
    EXPECT_FALSE(mixer.isPlaying(SoundManager::MUSIC));
    stage->focusIn();
    EXPECT_TRUE(mixer.isPlaying());
}

}  // namespace
}  // namespace velmorra
