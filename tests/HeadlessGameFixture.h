#pragma once

// The real game on the headless host, played through its intro to the main menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "UniqueTestFolder.h"
#include "host/headless/HeadlessHost.h"
#include "platform/app/Application.h"
#include "platform/entity/ScreenManager.h"
#include "upg_ach_game/Screens.h"

namespace velmorra {

/// Enough frames for the intro to reach the main menu.
constexpr int kIntroFrames = 320;

class HeadlessGameFixture : public ::testing::Test {
  protected:
    /// Starts the game with these options and the real assets, and plays the intro to the main menu. A
    /// save folder of its own is made for it, and removed again after the test, when the options give
    /// none.
    void startGame(host::HeadlessOptions options) {
        options.assets = VELMORRA_ASSET_DIR;
        if (options.saveDir.empty()) {
            saveDir = uniqueTestFolder("velmorra-game");
            options.saveDir = saveDir;
        }
        host = std::make_unique<host::HeadlessHost>(options);
        ASSERT_EQ(host->error(), "");
        host->start(createApplication());
        host->runFrames(kIntroFrames);
        ASSERT_EQ(platform::ScreenManager::instance().currentName(), Screens::MAIN_MENU);
    }

    void TearDown() override {
        host.reset();
        if (!saveDir.empty()) {
            std::filesystem::remove_all(saveDir);
        }
    }

    /// Runs frames until `done` holds; false after `limit` frames.
    bool runUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            host->runFrames(1);
        }
        return done();
    }

    std::filesystem::path saveDir;
    std::unique_ptr<host::HeadlessHost> host;
};

}  // namespace velmorra
