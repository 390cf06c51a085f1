#include "game/FlightState.h"

#include "game/Level.h"
#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "platform/app/StateRegistry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Run.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "platform/physics/PhysicsBodyComponent.h"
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
        {"entities", entities},
        {"rocket", rocket},
    };
    for (const auto& field : fields) {
        if (!registry.has(field.field)) {
            registry.provide(field.field, field.provider);
        }
    }
}

}  // namespace velmorra
