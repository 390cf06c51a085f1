/*
 * Forwards the world objects' calls to the radar, the builders, the selected challenge, the
 * sounds, the statistics and the parts. It keeps no state of its own and finds its target anew on
 * each call. A missing radar, challenge or explosion clip is passed over, and a missing parts
 * manager gives 0.
 */
#include "game/components/forObjects/WorldLinks.h"

#include "game/builders/BonusBuilder.h"
#include "game/builders/EffectsBuilder.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gameHelpers/hints/IngHelpComponent.h"
#include "game/components/gui/radar/RadarComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "info/parts/PartsManager.h"
#include "platform/entity/Component.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {

constexpr const char* kExplosionClip = "RocketExplosionnMov";
constexpr const char* kExplosionSound = "ExplosionSnd";

}  // namespace

void WorldLinks::pushRadar(std::int32_t type, platform::Point position) {
    // Only a running radar empties the list, so without one nothing is kept.
    if (platform::lookup<RadarComponent>("game", "radar")) {
        // The list belongs to the class, not to the radar found above; the lookup only checks that
        // one exists.
        RadarComponent::objects().push_back(RadarObject{type, position});
    }
}

std::shared_ptr<platform::Entity> WorldLinks::createBonus(const std::string& key, platform::Point position) {
    return BonusBuilder::instance().createBonus(key, position);
}

std::shared_ptr<platform::Component> WorldLinks::makeHint(const std::string& key) {
    return IngHelpComponent::create(key);
}

void WorldLinks::submitToChallenge(const std::string& what, const std::string& subject) {
    // Two things can be absent here: the challenges themselves, or a selected one among them.
    const auto& challenges = RocketInfo::info().challenges;
    if (!challenges) {
        return;
    }
    if (const auto& selected = challenges->selectedChallange()) {
        selected->submit(what, subject);
    }
}

void WorldLinks::playEffect(const std::string& sound) {
    SoundManager::instance().add(sound, SoundManager::SFX);
}

void WorldLinks::count(const std::string& variable, double value) {
    RocketInfo::statistic().sendVar(variable, value);
}

double WorldLinks::partStat(const std::string& stat) {
    const auto parts = PartsManager::instance();
    // The 0 is neutral for callers that scale by a stat: SpeedUpComponent's factor becomes 1 + 0 /
    // 100 = 1, which leaves its time at 600.
    return parts ? parts->getStat(stat) : 0.0;
}

void WorldLinks::explodeAt(platform::Point position) {
    // A missing clip drops only the picture; the sound is played either way.
    if (auto clip = libraryClip(kExplosionClip)) {
        EffectsBuilder::createEffect(clip, position);
    }
    playEffect(kExplosionSound);
}

}  // namespace velmorra
