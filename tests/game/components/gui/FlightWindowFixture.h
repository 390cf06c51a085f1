/*
 * Builds a small game window by hand from empty clips and sprites, so tests can run the in-flight
 * display without loading the real art. The constructor sets the factories, loads a profile, puts
 * the stage in the sky and then builds the window; a test adds the display with addDisplay and
 * moves time with tick. The parts are reached by dotted paths of child names, so the names given
 * while building must match the paths that the display and the tests look up. The window, its two
 * panels, the display and its entity are shared members that derived fixtures and tests change
 * directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engineItems/Conctructor.h"
#include "game/components/forRocket/FlightStage.h"
#include "game/components/gui/UIComponent.h"
#include "info/RocketInfo.h"
#include "platform/core/Run.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/entity/Entity.h"
#include "platform/entity/ProcessManager.h"
#include "support/data/UserData.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

/// A game window with the children the in-flight display drives, built by hand, and a fresh profile in
/// the sky. Digit clips have ten frames; the rolling digits carry their roll labels.
class FlightWindowFixture : public testing::Test {
  public:
    using Clip = std::shared_ptr<platform::MovieClip>;

    FlightWindowFixture() {
        Zylo::setFactories(std::make_shared<Conctructor>(), nullptr);
        UserData::instance().loadLocal("dravelk2");
        RocketInfo::info();
        FlightStage::set(FlightStage::SKY);
        buildWindow();
    }

    // Makes a new definition per call, so no two clips share a frame count or labels.
    static Clip clip(int frames, std::map<std::string, int, std::less<>> labels = {}) {
        auto definition = std::make_shared<platform::ClipDefinition>();
        definition->frameCount = frames;
        definition->labels = std::move(labels);
        return std::make_shared<platform::MovieClip>(definition, nullptr);
    }
    template <class T>
    static std::shared_ptr<T> add(platform::DisplayObjectContainer& parent, const std::string& name,
                                  std::shared_ptr<T> child) {
        child->setName(name);
        parent.addChild(child);
        return child;
    }
    // Seven places, "ms0" the lowest. A place shows digit n on frame n + 1, which is why the clips
    // have ten frames.
    static void addCounter(platform::DisplayObjectContainer& parent, const std::string& name) {
        auto counter = add(parent, name, clip(1));
        for (int i = 0; i < 7; ++i) {
            add(*counter, "ms" + std::to_string(i), clip(10));
        }
    }
    /// Labels "t<from>_<to>" of one step between neighbouring digits, each on a frame of its own.
    static std::map<std::string, int, std::less<>> rollLabels() {
        std::map<std::string, int, std::less<>> labels;
        int frame = 1;
        for (int d = 0; d < 10; ++d) {
            // For d = 0 this puts "t0_1" on frame 1 and the next line puts "t1_0" on frame 2; d =
            // 9 wraps round to "t9_0" on 19 and "t0_9" on 20. The 40 frames of a rolling digit
            // hold all twenty.
            labels["t" + std::to_string(d) + "_" + std::to_string((d + 1) % 10)] = frame++;
            labels["t" + std::to_string((d + 1) % 10) + "_" + std::to_string(d)] = frame++;
        }
        return labels;
    }

    void buildWindow() {
        window = clip(1);
        auto layer = add(*window, "gameLayer", std::make_shared<platform::Sprite>());
        add(*layer, "layerEffects", std::make_shared<platform::Sprite>());
        add(*layer, "layerMessages", std::make_shared<platform::Sprite>());
        heightBar = add(*window, "heightBar", clip(1));
        add(*heightBar, "speedArrow", std::make_shared<platform::Sprite>());
        add(*heightBar, "realSpeedArrow", std::make_shared<platform::Sprite>());
        add(*heightBar, "rocketIcon", std::make_shared<platform::Sprite>());
        add(*heightBar, "heightDisplay", clip(3, {{"sky", 1}, {"space", 2}, {"mars", 3}}));
        auto altitude = add(*heightBar, "altitude", clip(1));
        auto num = add(*altitude, "num", clip(1));
        // The lowest wheel has a frame per step, 1 for step 0 up to 100 for step 99, and no
        // labels; the four above it roll by label instead.
        add(*num, "num0", clip(100));
        for (int i = 1; i <= 4; ++i) {
            add(*num, "num" + std::to_string(i), clip(40, rollLabels()));
        }
        addCounter(*heightBar, "altitude1");
        addCounter(*window, "moneyStr");
        hpPanel = add(*window, "hpPanel", std::make_shared<platform::Sprite>());
        auto face = add(*hpPanel, "face", std::make_shared<platform::Shape>());
        face->graphics().fillRect({0, 0, 59, 170}, 0x1f2a4d);
        add(*hpPanel, "barHolder", std::make_shared<platform::Sprite>());
        add(*window, "pauseWnd", clip(1));
    }

    /// The display on a live "game" entity, as the flight builds it.
    std::shared_ptr<UIComponent> addDisplay() {
        ui = std::make_shared<UIComponent>(window);
        game = platform::Entity::create();
        // The entity and component names are the pair that platform::lookup takes to find the
        // display.
        game->addComponent(ui, "ui");
        game->initialize("game");
        return ui;
    }
    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform::ProcessManager::instance().advance(platform::ProcessManager::kTick);
        }
    }
    // Null when the path leads nowhere or to something that is not a movie clip.
    Clip digit(const std::string& path) const { return window->descendant<platform::MovieClip>(path); }

    // Declared first, so it is constructed before the members below and destroyed after them.
    platform::Run run;
    Clip window;
    Clip heightBar;
    std::shared_ptr<platform::Sprite> hpPanel;
    // Null until addDisplay is called, as is the entity below.
    std::shared_ptr<UIComponent> ui;
    std::shared_ptr<platform::Entity> game;
};

}  // namespace velmorra
