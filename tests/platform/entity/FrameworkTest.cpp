/*
 * Checks that the framework refuses to start on an object off the stage or a second time, and that
 * each advance of the stage then runs one tick.
 */
#include "platform/entity/Framework.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/Screen.h"
#include "platform/entity/ScreenManager.h"

namespace {

using platform::ProcessManager;

class CountingScreen : public platform::Screen {
  public:
    void onTick(double) override { ++ticks; }
    int ticks = 0;
};

TEST(Framework, StartsOnceOnAMainObjectOnTheStageAndEachDisplayedFrameRunsOneTick) {
    platform::Run run;
    auto stage = std::make_shared<platform::Stage>();
    auto main = std::make_shared<platform::Sprite>();
    EXPECT_FALSE(platform::startFramework(main));  // not on the stage yet
    stage->addChild(main);
    // Set to another value first, so that the Medium found below must come from the start.
    stage->setQuality(platform::RenderQuality::High);
    ASSERT_TRUE(platform::startFramework(main));
    EXPECT_FALSE(platform::startFramework(main));
    EXPECT_EQ(stage->quality(), platform::RenderQuality::Medium);
    EXPECT_EQ(stage->scaleMode(), platform::StageScaleMode::ExactFit);

    auto screen = std::make_shared<CountingScreen>();
    auto& screens = platform::ScreenManager::instance();
    screens.registerScreen("main_m_scr", screen);
    screens.goTo("main_m_scr");
    // The object handed to startFramework becomes the parent of the screen shown.
    EXPECT_EQ(screen->parent(), main.get());
    for (int i = 0; i < 5; ++i) {
        // Nothing here calls the process manager: advancing the stage is enough to run the tick
        // and reach the screen shown.
        stage->advance();
    }
    EXPECT_EQ(screen->ticks, 5);
    EXPECT_EQ(ProcessManager::instance().tickCount(), 5);
}

}  // namespace
