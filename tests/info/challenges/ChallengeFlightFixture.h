/*
 * Gives the challenge tests a small world to fly in: a catalogue read from a fixture table, a
 * \"game\" entity with display and destroyer, and a rocket whose position is set directly. A test
 * calls fly, which selects a challenge, prepares it and shows its task list, then moves the rocket
 * or submits messages and looks at the challenge, the list and the registered entities. The
 * catalogue, the window and the game entity are built once per test, whereas the list belongs to
 * the latest flight. Flights within one test therefore share the profile, and the rocket stays
 * where the last one left it.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/components/forRocket/RocketHitFixture.h"
#include "game/components/gameHelpers/EntityDestroyerComponent.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/tasks/TaskList.h"
#include "info/challenges/BaseChallenge.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

/// A flight's bones around the challenges of the fixture table, with the game's art: the profile's
/// catalogue reads that table, "game" carries the display and the destroyer, and the rocket has a body
/// without shapes that a test moves by hand. `fly` starts a flight of one challenge as the flight builder
/// does.
class ChallengeFlightFixture : public RocketHitFixture {
  protected:
    ChallengeFlightFixture() {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        profile().challenges = std::make_shared<ChallengesManager>(profile().unlocks, ChallengeTypes::game(),
                                                                   ChallengesManager::Tables{table(), {}});
        // The catalogue has just been replaced, so the new challenges must be attached to the
        // statistics here. Otherwise a height sent by a test would not open a closed one.
        profile().challenges->initStat(stats());
        // The display tree is made before the UIComponent, which receives the window as its root.
        // The layers carry names because a sprite here is told apart by its name.
        window = std::make_shared<platform::MovieClip>();
        auto layer = std::make_shared<platform::Sprite>();
        layer->setName("gameLayer");
        window->addChild(layer);
        for (const char* name : {"layerEffects", "layerMessages"}) {
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->setName(name);
            layer->addChild(sprite);
        }
        ui = std::make_shared<UIComponent>(window);
        destroyer = std::make_shared<EntityDestroyerComponent>();
        game = platform::Entity::create();
        game->addComponent(ui, "ui");
        game->addComponent(destroyer, "destroyer");
        game->initialize("game");
        body = std::make_shared<platform::PhysicsBodyComponent>(manager);
        // The body has a size but no shapes, so it never touches anything and moves only when a
        // test sets its position.
        body->setSize({20.0, 20.0});
        rocket->addComponent(body, "Spatial");
    }

    // Reads the whole table from the source tree. A file that cannot be opened yields an empty
    // text and no error at this point.
    static std::string table() {
        std::ifstream file(std::string(VELMORRA_SOURCE_DIR) + "/tests/fixtures/challenges/challenges.xml");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    ChallengesManager& catalogue() { return *profile().challenges; }
    // Finds a challenge by id and casts it to the wanted type. Null means either that no row has
    // the id or that the challenge is of another class, so the result also serves as a type check.
    template <class T = BaseChallenge>
    std::shared_ptr<T> challenge(const std::string& id) {
        for (const auto& each : catalogue().challanges()) {
            if (each->id() == id) {
                return std::dynamic_pointer_cast<T>(each);
            }
        }
        return nullptr;
    }

    /// Selects the challenge and starts its flight: `prepair`, then the display shows its list.
    template <class T = BaseChallenge>
    std::shared_ptr<T> fly(const std::string& id) {
        auto selected = challenge<T>(id);
        // ASSERT_TRUE would return without a value, which a function with a result cannot do, so
        // the failure is recorded here and null is returned below.
        EXPECT_TRUE(selected) << id;
        if (!selected) {
            return nullptr;
        }
        // Selection comes first because messages sent through WorldLinks go to the selected
        // challenge. The list is created after prepair and may be null, as it is for weak cargo.
        catalogue().setSelected(selected);
        selected->prepair();
        list = selected->createTaskList();
        ui->addTaskList(list);
        return selected;
    }
    // Also false when there is no list or no task with that id, so a negative check proves
    // something only if the id is right.
    bool taskDone(const std::string& task) const {
        const auto line = list ? list->task(task) : nullptr;
        return line && line->done();
    }
    void moveRocket(platform::Point to) { body->setPosition(to); }
    static std::shared_ptr<platform::Entity> find(const std::string& name) {
        return platform::EntityRegistry::instance().find(name);
    }
    // Gives no value when the entity is missing or has no \"Spatial\" body. A caller that
    // dereferences the result directly relies on the entity being there.
    static std::optional<platform::Point> at(const std::string& name) {
        const auto entity = find(name);
        const auto spatial = entity ? entity->component<platform::PhysicsBodyComponent>("Spatial") : nullptr;
        return spatial ? std::optional<platform::Point>(spatial->position()) : std::nullopt;
    }
    double money() { return stats().upgradeResuorse->getValue(); }
    double jobs() { return stats().getStatByName("st_job")->getValue(); }

    std::shared_ptr<platform::MovieClip> window;
    std::shared_ptr<UIComponent> ui;
    std::shared_ptr<EntityDestroyerComponent> destroyer;
    std::shared_ptr<platform::Entity> game;
    std::shared_ptr<platform::PhysicsBodyComponent> body;
    // Replaced at every fly, so after a second flight it no longer shows the tasks of the first.
    std::shared_ptr<TaskList> list;
};

}  // namespace velmorra
