#include "game/FlightState.h"

#include "game/Level.h"
#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/gameEnd/GameResultComponent.h"
#include "game/components/gui/UIComponent.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/app/StateRegistry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "screen/ResultScreen.h"
#include "settings/GameSettings.h"

namespace velmorra {

namespace {

using Json = platform::StateRegistry::Json;

Json stage() {
    const std::string& name = Level::instance().level();
    return name.empty() ? Json() : Json(name);
}

Json entities() {
    Json all = Json::object();
    for (const auto& entity : platform::EntityRegistry::instance().entities()) {
        all[entity->name()] = entity->componentNames();
    }
    return all;
}

Json rocket() {
    const auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    if (!body) {
        return Json();
    }
    const platform::Point p = body->position();
    const platform::Point v = body->linearVelocity();
    Json state{{"started", RocketBuilder::state().started},
               {"x", p.x},
               {"y", p.y},
               {"vx", v.x},
               {"vy", v.y},
               {"rotation", body->rotation()},
               {"altitude", platform::toInt32(GameSettings::ROCKET_POSITION_OFFSET_Y - p.y)},
               {"mass", body->mass()}};
    if (auto engine = platform::lookup<EngineComponent>("Rocket", "Engine")) {
        state["fuel"] = engine->fuel();
    }
    if (auto hp = platform::lookup<HPComponent>("Rocket", "HP")) {
        state["hp"] = hp->hp();
    }
    return state;
}

Json help() {
    const auto ui = platform::lookup<UIComponent>("game", "ui");
    return ui && ui->isHelpShowing() ? Json(ui->helpType()) : Json();
}

/// The panel has counted up and shows its end button.
Json result() {
    const auto panel = platform::lookup<GameResultComponent>("game", "result");
    const auto screen = panel ? panel->resultScreen() : nullptr;
    const auto end = screen && screen->window ? screen->window->getChildByName("end") : nullptr;
    return Json(end && end->visible());
}

Json challenge() {
    const auto& challenges = RocketInfo::info().challenges;
    const auto selected = challenges ? challenges->selectedChallange() : nullptr;
    if (!selected) {
        return Json();
    }
    return Json{{"id", selected->id()}, {"completed", selected->completed}, {"failed", selected->failed}};
}

}  // namespace

void provideFlightState() {
    auto& registry = platform::Run::current().single<platform::StateRegistry>();
    const struct {
        const char* field;
        platform::StateRegistry::Provider provider;
    } fields[] = {
        {"stage", stage},
        {"ticking", [] { return Json(platform::ProcessManager::instance().isRunning()); }},
        {"paused",
         [] { return Json(platform::ProcessManager::instance().isStoppedBy(platform::StopReason::Pause)); }},
        {"help", help},
        {"result", result},
        {"entities", entities},
        {"rocket", rocket},
        {"challenge", challenge},
    };
    for (const auto& field : fields) {
        if (!registry.has(field.field)) {
            registry.provide(field.field, field.provider);
        }
    }
}

}  // namespace velmorra
