/*
 * Describes the running flight as JSON fields for the state registry. Each provider looks its
 * objects up afresh when asked and keeps nothing between calls, so one registration serves flight
 * after flight. Entities and components are found by name, such as "Rocket" and "Engine", and a
 * lookup that finds nothing gives null, false or a left-out key. Renaming one of them elsewhere
 * would therefore empty a field here without any error.
 */
#include "game/FlightState.h"

#include "game/Level.h"
#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/HPComponent.h"
#include "game/components/gameEnd/GameResultComponent.h"
#include "game/components/gameEnd/ShowEndComicsComponent.h"
#include "game/components/gui/UIComponent.h"
#include "info/GameStatistic.h"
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
#include "upg_ach_game/player/Stat.h"

namespace velmorra {

namespace {

using Json = platform::StateRegistry::Json;

/// The stage's name while a flight is on; the stage model keeps the last one after it ends.
Json stage() {
    const std::string& name = Level::instance().level();
    const bool flying = platform::EntityRegistry::instance().find("game") != nullptr;
    return name.empty() || !flying ? Json() : Json(name);
}

Json entities() {
    // Starts as an object so that an empty registry reads as `{}` and not as null. Names are the
    // keys, so two entities of one name would share a single entry.
    Json all = Json::object();
    for (const auto& entity : platform::EntityRegistry::instance().entities()) {
        all[entity->name()] = entity->componentNames();
    }
    return all;
}

Json rocket() {
    // The body decides whether there is a rocket to report at all. A missing engine or HP
    // component only leaves out "fuel" or "hp".
    const auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    if (!body) {
        return Json();
    }
    const platform::Point p = body->position();
    const platform::Point v = body->linearVelocity();
    // Screen y shrinks as the rocket climbs, so altitude is the offset minus y: a body 250 above
    // the offset has y = offset - 250 and reports 250.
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
    // Each link from panel to button may be missing, and every gap ends in false, so this field is
    // never null.
    const auto panel = platform::lookup<GameResultComponent>("game", "result");
    const auto screen = panel ? panel->resultScreen() : nullptr;
    const auto end = screen && screen->window ? screen->window->getChildByName("end") : nullptr;
    return Json(end && end->visible());
}

/// The flight's six money amounts as the statistics hold them, before the landing bonus; each is
/// back at 0 once the result panel has paid them.
Json earnings() {
    const GameStatistic& statistic = RocketInfo::statistic();
    // A statistic that does not exist reads as null, which keeps it apart from an amount of 0.
    const auto value = [](const std::shared_ptr<Stat>& stat) {
        return stat ? Json(stat->getValue()) : Json();
    };
    return Json{{"time", value(statistic._moneyForTime)},
                {"height", value(statistic._moneyForHeight)},
                {"checkpoints", value(statistic._moneyForCheckPoints)},
                {"achievements", value(statistic._moneyForAchievements)},
                {"pickups", value(statistic._moneyFromPickups)},
                {"misc", value(statistic._moneyMisc)},
                {"ticks", statistic.realtime()},
                {"heightFt", value(statistic._maxHeight)}};
}

Json challenge() {
    const auto& challenges = RocketInfo::info().challenges;
    // No challenge manager and no selected challenge both come out as null.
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
        {"earnings", earnings},
        {"comic", [] { return Json(platform::lookup<ShowEndComicsComponent>("game", "comics") != nullptr); }},
    };
    for (const auto& field : fields) {
        // Every new `Game` calls this function, so the test also makes repeated calls harmless:
        // fields registered earlier keep their provider.
        if (!registry.has(field.field)) {
            registry.provide(field.field, field.provider);
        }
    }
}

}  // namespace velmorra
