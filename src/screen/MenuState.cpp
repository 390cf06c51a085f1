/*
 * Registers functions that turn the live player, parts and sound data into JSON fields. The
 * registry is given the functions and not their results, so the values are read when a provider is
 * called.
 */
#include "screen/MenuState.h"

#include "info/parts/PartsManager.h"
#include "platform/app/StateRegistry.h"
#include "platform/core/Run.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Stat.h"
#include "upg_ach_game/player/Statistic.h"

namespace velmorra {

namespace {

using Json = platform::StateRegistry::Json;

Json money() {
    const auto& statistic = Zylo::playerInfo()->statictic;
    // An empty Json and not 0 when there is no balance to read, so that missing player data
    // differs from having no money.
    return statistic && statistic->upgradeResuorse ? Json(statistic->upgradeResuorse->getValue()) : Json();
}

Json totals() {
    auto parts = PartsManager::instance();
    Json out = Json::object();
    // Without a parts manager the field is still an object, just with no entries.
    if (parts) {
        for (const auto& [stat, total] : parts->rawTotals()) {
            out[stat] = total;
        }
    }
    return out;
}

Json stats() {
    const auto& statistic = Zylo::playerInfo()->statictic;
    Json out = Json::object();
    if (statistic) {
        for (const auto& stat : statistic->allStats()) {
            // Stats are keyed by name, so two with the same name would leave the value of the
            // later one.
            out[stat->name()] = stat->getValue();
        }
    }
    return out;
}

Json volume(std::int32_t category) {
    auto group = SoundManager::instance().getGroup(category);
    // A category without a sound group gives an empty value, which differs from volume 0.
    return group ? Json(group->volume()) : Json();
}

Json settings() {
    return Json{{"music", volume(SoundManager::MUSIC)},
                {"sfx", volume(SoundManager::SFX)},
                {"particles", GameSettings::particlesOn()}};
}

}  // namespace

void provideMenuState() {
    auto& registry = platform::Run::current().single<platform::StateRegistry>();
    const struct {
        const char* field;
        platform::StateRegistry::Provider provider;
    } fields[] = {{"money", money}, {"stats", stats}, {"totals", totals}, {"settings", settings}};
    for (const auto& field : fields) {
        // The check also makes a repeated call harmless: fields provided the first time are found
        // and left alone.
        if (!registry.has(field.field)) {
            registry.provide(field.field, field.provider);
        }
    }
}

}  // namespace velmorra
