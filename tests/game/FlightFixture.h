#pragma once

// A real flight on the headless host: the real game up to its main menu on a fresh save, and the flight
// controller over the game window, ready to start.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "HeadlessGameFixture.h"
#include "game/Game.h"
#include "game/builders/GameBuilder.h"
#include "game/builders/RocketBuilder.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "host/headless/HeadlessHost.h"
#include "platform/app/Application.h"
#include "platform/display/Stage.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ScreenManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "support/data/UserData.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {

/// The pad's top edge is at world y 265; the rocket stands on it with its origin here.
constexpr platform::Point kOnThePad{2, 178};

class FlightFixture : public HeadlessGameFixture {
  protected:
    void SetUp() override {
        host::HeadlessOptions options;
        options.challenges = challengesTable;
        startGame(options);
        if (HasFatalFailure()) {
            return;
        }
        window = libraryClip("GameWindow");
        ASSERT_TRUE(window);
        host->stage().addChild(window);
        game = std::make_shared<Game>(window->child<platform::MovieClip>("gameLayer"), window);
        // A player who has read the first help page: the countdown runs through.
        UserData::instance().setData("hlp_help1", true);
    }

    /// Runs until a stage switch has played its transfer and ticking goes on.
    void finishTransfer() {
        ASSERT_TRUE(runUntil([] { return !GameBuilder::state()._changing; }, 300));
        host->runFrames(1);
    }

    static std::shared_ptr<platform::PhysicsBodyComponent> rocketBody() {
        return platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    }
    static int altitude() { return static_cast<int>(195 - rocketBody()->position().y); }
    static std::shared_ptr<platform::Entity> flight() {
        return platform::EntityRegistry::instance().find("game");
    }
    static double stat(const std::shared_ptr<Stat>& s) { return s->getValue(); }

    /// Starts a flight and runs it to the rocket's start.
    void launch() {
        game->startGame();
        runToLaunch();
    }
    void runToLaunch() {
        ASSERT_TRUE(runUntil([] { return RocketBuilder::state().started; }, 300));
    }

    static void placeRocket(platform::Point at) {
        auto body = rocketBody();
        body->setPosition(at);
        body->setRotation(0);
        body->setLinearVelocity({0, 0});
        body->setAngularVelocity(0);
    }

    /// Read in place of the game's own challenges table when set before `SetUp`.
    std::filesystem::path challengesTable;
    std::shared_ptr<platform::MovieClip> window;
    std::shared_ptr<Game> game;
};

}  // namespace velmorra
