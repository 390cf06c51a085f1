/*
 * Gives challenges one place to reach the running flight: its display, entities, arrows and
 * checkpoint mark. Nothing is cached; each helper looks up the entity or component by name when
 * called, and the display and arrow helpers quietly do nothing when it is absent. Challenges can
 * therefore call them without first testing for a flight. placeObject and moveMark share the
 * CHECKPOINT name.
 */
#include "info/challenges/ChallengeFlight.h"

#include <numbers>

#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/CheckpointMatkComponent.h"
#include "game/components/forObjects/RegisterToRadarComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/radar/RadarComponent.h"
#include "game/components/gui/radar/RadarObject.h"
#include "game/components/misc/ArrowsComponent.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

std::shared_ptr<UIComponent> ChallengeFlight::display() {
    return platform::lookup<UIComponent>("game", "ui");
}

// Empty when the entity or its body does not exist, so callers must test the result before reading
// it.
std::optional<platform::Point> ChallengeFlight::positionOf(std::string_view entity) {
    if (auto body = platform::lookup<platform::PhysicsBodyComponent>(entity, "Spatial")) {
        return body->position();
    }
    return std::nullopt;
}

std::shared_ptr<platform::Entity> ChallengeFlight::find(std::string_view entity) {
    return platform::EntityRegistry::instance().find(entity);
}

void ChallengeFlight::destroy(std::string_view entity) {
    // Tested first, so asking for an entity that is already gone is harmless.
    if (find(entity)) {
        platform::EntityRegistry::instance().destroy(entity);
    }
}

void ChallengeFlight::markTask(const std::string& task, bool done, bool allDone) {
    if (auto ui = display()) {
        ui->updateTaskList(task, done, allDone);
    }
}

void ChallengeFlight::showListFailed() {
    if (auto ui = display()) {
        ui->setTaskListFailed();
    }
}

void ChallengeFlight::announce(const char* symbol) {
    if (auto ui = display()) {
        ui->addMessage(libraryClip(symbol));
    }
}

// Arrows come from two places, the rocket's component and the radar's flag; each is handled on its
// own, so one missing does not keep the other on.
void ChallengeFlight::stopArrows() {
    if (auto arrows = platform::lookup<ArrowsComponent>("Rocket", "arrows")) {
        arrows->removeArrow();
    }
    if (auto radar = platform::lookup<RadarComponent>("game", "radar")) {
        radar->displayArrows = false;
    }
}

std::shared_ptr<platform::Entity> ChallengeFlight::placeObject(const std::string& kind,
                                                               platform::Point point) {
    auto object = ObstacleBuilder::instance().createObstacle(kind, point, CHECKPOINT);
    // Nothing is registered with the radar when the builder returns no object.
    if (!object) {
        return nullptr;
    }
    // An obstacle that already has a radar entry under "reg" gets its type changed; adding another
    // would put two components under one name.
    if (auto blip = object->component<RegisterToRadarComponent>("reg")) {
        blip->changeType(RadarObject::CHECKPOINT);
    } else {
        object->addComponent(std::make_shared<RegisterToRadarComponent>(RadarObject::CHECKPOINT), "reg");
    }
    return object;
}

void ChallengeFlight::moveMark(platform::Point point,
                               std::shared_ptr<platform::Entity> (*build)(platform::Point)) {
    const auto mark = find(CHECKPOINT);
    // With no mark yet, `build` makes one at the point; otherwise the existing mark is reused and
    // `build` is not called.
    if (!mark) {
        build(point);
        return;
    }
    if (auto body = mark->component<platform::PhysicsBodyComponent>("Spatial")) {
        body->setPosition(point);
    }
    if (auto render = mark->component<platform::DisplayObjectRenderer>("Render")) {
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(render->displayObject())) {
            // Restarts the clip at its "loop" label, so the moved mark does not go on with an
            // animation begun at the old place.
            clip->gotoAndPlay("loop");
        }
    }
    if (auto check = mark->component<CheckpointMatkComponent>("check")) {
        // The flag would otherwise carry over from the mark's former place to the new one.
        check->_off = false;
    }
}

double ChallengeFlight::radians(double degrees) {
    constexpr double kHalfTurn = 180;
    // For example, 90 degrees give pi / 2.
    return degrees * std::numbers::pi / kHalfTurn;
}

}  // namespace velmorra
