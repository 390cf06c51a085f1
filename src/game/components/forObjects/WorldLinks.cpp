#include "game/components/forObjects/WorldLinks.h"

#include "game/builders/EffectsBuilder.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/radar/RadarComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "info/parts/PartsManager.h"
#include "platform/entity/Component.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "support/engine/SoundManager.h"

// Pieces written beside the world; each is called once it is in the build and speaks as expected.
#if __has_include("game/builders/BonusBuilder.h")
#include "game/builders/BonusBuilder.h"
#define VELMORRA_HAS_BONUSES 1
#endif
#if __has_include("game/components/gameHelpers/hints/IngHelpComponent.h")
#include "game/components/gameHelpers/hints/IngHelpComponent.h"
#define VELMORRA_HAS_HINTS 1
#endif

namespace velmorra {

namespace {

constexpr const char* kExplosionClip = "RocketExplosionnMov";
constexpr const char* kExplosionSound = "ExplosionSnd";

template <class Builder>
std::shared_ptr<platform::Entity> bonus(const std::string& key, platform::Point position) {
    if constexpr (requires {
                      std::shared_ptr<platform::Entity>(Builder::instance().createBonus(key, position));
                  }) {
        return Builder::instance().createBonus(key, position);
    } else {
        return nullptr;
    }
}

template <class Hint>
std::shared_ptr<platform::Component> hint(const std::string& key) {
    if constexpr (requires { std::shared_ptr<platform::Component>(Hint::create(key)); }) {
        return Hint::create(key);
    } else {
        return nullptr;
    }
}

template <class Challenge>
void submit(Challenge& challenge, const std::string& what, const std::string& subject) {
    if constexpr (requires { challenge.submit(what, subject); }) {
        challenge.submit(what, subject);
    } else if constexpr (requires { challenge.submit(what); }) {
        challenge.submit(what);
    }
}

}  // namespace

void WorldLinks::pushRadar(std::int32_t type, platform::Point position) {
    // Only a running radar empties the list, so without one nothing is kept.
    if (platform::lookup<RadarComponent>("game", "radar")) {
        RadarComponent::objects().push_back(RadarObject{type, position});
    }
}

std::shared_ptr<platform::Entity> WorldLinks::createBonus([[maybe_unused]] const std::string& key,
                                                          [[maybe_unused]] platform::Point position) {
#ifdef VELMORRA_HAS_BONUSES
    return bonus<BonusBuilder>(key, position);
#else
    return nullptr;
#endif
}

std::shared_ptr<platform::Component> WorldLinks::makeHint([[maybe_unused]] const std::string& key) {
#ifdef VELMORRA_HAS_HINTS
    return hint<IngHelpComponent>(key);
#else
    return nullptr;
#endif
}

void WorldLinks::submitToChallenge(const std::string& what, const std::string& subject) {
    const auto& challenges = RocketInfo::info().challenges;
    if (!challenges) {
        return;
    }
    if (const auto& selected = challenges->selectedChallange()) {
        submit(*selected, what, subject);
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
    return parts ? parts->getStat(stat) : 0.0;
}

void WorldLinks::explodeAt(platform::Point position) {
    if (auto clip = libraryClip(kExplosionClip)) {
        EffectsBuilder::createEffect(clip, position);
    }
    playEffect(kExplosionSound);
}

}  // namespace velmorra
