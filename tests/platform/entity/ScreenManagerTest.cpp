/*
 * Checks how switching screens orders the show and hide hooks, and which screen receives ticks and
 * frames. Two screens write to one shared log, so the order of its entries is the order of the
 * calls. The fixture gives the manager its host and registers both screens before a test calls
 * goTo.
 */
#include "platform/entity/ScreenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Run.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/Screen.h"

namespace {

using platform::DisplayObjectContainer;
using platform::ProcessManager;
using platform::Screen;
using platform::ScreenManager;
using Log = std::vector<std::string>;

/// Logs its hooks together with whether it is on the display at that moment.
class LoggingScreen : public Screen {
  public:
    LoggingScreen(Log& log, std::string label) : _log(log), _label(std::move(label)) {}
    void onShow() override { _log.push_back("show " + _label + where()); }
    void onHide() override { _log.push_back("hide " + _label + where()); }
    void onTick(double) override { _log.push_back("tick " + _label); }
    void onFrame(double) override { _log.push_back("frame " + _label); }

  private:
    // Having a parent counts as being on the display, judged at the moment the hook runs.
    std::string where() const { return parent() ? " on" : " off"; }
    Log& _log;
    std::string _label;
};

class ScreenManagerTest : public ::testing::Test {
  protected:
    ScreenManagerTest() {
        screens.setHost(main);
        screens.registerScreen("main_m_scr", menu);
        screens.registerScreen("game_scr", game);
    }

    platform::Run run;
    ScreenManager& screens = ScreenManager::instance();
    std::shared_ptr<DisplayObjectContainer> main = std::make_shared<DisplayObjectContainer>();
    // Must stay above menu and game, which keep a reference to it.
    Log log;
    std::shared_ptr<LoggingScreen> menu = std::make_shared<LoggingScreen>(log, "menu");
    std::shared_ptr<LoggingScreen> game = std::make_shared<LoggingScreen>(log, "game");
};

TEST_F(ScreenManagerTest, GoingHidesTheCurrentOneThenShowsTheNewOneBeforePuttingItOnTheDisplay) {
    screens.goTo("main_m_scr");
    screens.goTo("game_scr");
    // The outgoing screen is hidden while still attached, and the incoming one is shown before it
    // gets a parent. The first goTo logs no hide because nothing was current.
    EXPECT_EQ(log, (Log{"show menu off", "hide menu on", "show game off"}));
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_EQ(game->parent(), main.get());
    EXPECT_EQ(screens.currentName(), "game_scr");
}

TEST_F(ScreenManagerTest, OnlyTheCurrentScreenHearsTicksAndFrames) {
    screens.goTo("game_scr");
    // Drops the "show" entry so that only the advance is compared.
    log.clear();
    ProcessManager::instance().advance(ProcessManager::kTick);
    EXPECT_EQ(log, (Log{"tick game", "frame game"}));
}

TEST_F(ScreenManagerTest, AnUnknownNameIsAnErrorThatChangesNothing) {
    screens.goTo("main_m_scr");
    // The name must be looked up before the current screen is touched; otherwise menu would
    // already be off the display when the exception is thrown.
    EXPECT_THROW(screens.goTo("settings"), std::invalid_argument);
    EXPECT_EQ(screens.current(), menu);
    EXPECT_EQ(menu->parent(), main.get());
}

}  // namespace
