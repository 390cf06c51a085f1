/*
 * Routes sound requests to numbered categories and keeps an index of named handlers beside them.
 * Adding creates the category if needed and hands it a new handler; the control methods go through
 * forEach, which picks one category or all of them. The constructor sets up effects and music
 * before load, and save and load move only those two volumes to and from UserData.
 */
#include "support/engine/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Run.h"
#include "support/data/UserData.h"
#include "support/engine/NamedSoundHandler.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundHandler.h"

namespace velmorra {

namespace {
// save and load share these keys; changing one leaves volumes already stored under the old key
// unread.
constexpr const char* kEffectsVolumeKey = "sfx_vol";
constexpr const char* kMusicVolumeKey = "music_vol";
constexpr double kDefaultEffectsVolume = 1.0;
constexpr double kDefaultMusicVolume = 0.8;
constexpr double kLoudest = 1.0;

/// A volume read back from the store, kept within 0..1; a damaged record's text or NaN reads as the
/// default, since a volume that is not a number would silence or garble the mix.
double storedVolume(const char* key, double fallback) {
    const double volume = UserData::instance().getData(key, fallback).toNumber();
    // NaN is tested first because clamp would let it through. A stored 1.7 becomes 1.0, -0.2
    // becomes 0.0, and NaN becomes the fallback, such as 0.8 for music.
    return std::isnan(volume) ? fallback : std::clamp(volume, 0.0, kLoudest);
}
}  // namespace

SoundManager::SoundManager() {
    // groupFor creates the category, and load() reads both with at(), which throws if they are not
    // there yet.
    groupFor(SFX).play();
    groupFor(MUSIC).play();
    load();
}

SoundManager::~SoundManager() = default;

SoundManager& SoundManager::instance() {
    return platform::Run::current().single<SoundManager>();
}

std::shared_ptr<SoundHandler> SoundManager::add(const std::string& sound, std::int32_t category,
                                                std::int32_t startPosition, std::int32_t loopCount) {
    // In a category first made here the handler only waits, since a new category is not playing
    // until play is called for it.
    return groupFor(category).add(std::make_shared<SoundHandler>(sound, startPosition, loopCount));
}

std::shared_ptr<SoundHandler> SoundManager::addWithName(const std::string& name, const std::string& sound,
                                                        std::int32_t category, std::int32_t startPosition,
                                                        std::int32_t loopCount) {
    auto handler = std::make_shared<NamedSoundHandler>(name, sound, startPosition, loopCount);
    // Replaces only the index entry. An earlier handler stays in its category, and when it is
    // cleared later it finds another handler under the name and leaves the entry alone.
    _soundByName.insert_or_assign(name, handler);
    return groupFor(category).add(handler);
}

void SoundManager::addGroup(std::int32_t category) {
    groupFor(category);
}

void SoundManager::play(std::int32_t category) {
    forEach(category, [](SoundCategory& group) { group.play(); });
}

void SoundManager::stop(std::int32_t category) {
    forEach(category, [](SoundCategory& group) { group.stop(); });
}

void SoundManager::togglePlaying(std::int32_t category) {
    // Each category flips on its own state, so with effects playing and music stopped, a call for
    // all swaps the two.
    forEach(category, [](SoundCategory& group) {
        if (group.isPlaying()) {
            group.stop();
        } else {
            group.play();
        }
    });
}

void SoundManager::clear(std::int32_t category) {
    // Named handlers also drop out of the name index here, through their own clear().
    forEach(category, [](SoundCategory& group) { group.clear(); });
}

bool SoundManager::isPlaying(std::int32_t category) const {
    // A single id that has no category reads as not playing.
    if (category >= 0) {
        auto group = getGroup(category);
        return group && group->isPlaying();
    }
    // Starts true and is turned false by the first category that is not playing.
    bool all = true;
    forEach(category, [&all](SoundCategory& group) { all = all && group.isPlaying(); });
    return all;
}

bool SoundManager::isMuted(std::int32_t category) const {
    if (category >= 0) {
        auto group = getGroup(category);
        return group && group->mute();
    }
    bool all = true;
    forEach(category, [&all](SoundCategory& group) { all = all && group.mute(); });
    return all;
}

void SoundManager::setVolume(double volume, std::int32_t category) {
    forEach(category, [volume](SoundCategory& group) { group.setVolume(volume); });
}

void SoundManager::mute(bool flag, std::int32_t category) {
    forEach(category, [flag](SoundCategory& group) { group.setMute(flag); });
}

void SoundManager::toggleMute(std::int32_t category) {
    // As with togglePlaying, categories in different states trade places instead of ending up
    // alike.
    forEach(category, [](SoundCategory& group) { group.setMute(!group.mute()); });
}

void SoundManager::save() const {
    UserData& store = UserData::instance();
    // volume() leaves the mute out, so saving while muted keeps the level the player had set, and
    // the mute itself is not stored.
    store.setData(kEffectsVolumeKey, soundGroups.at(SFX)->volume());
    store.setData(kMusicVolumeKey, soundGroups.at(MUSIC)->volume());
}

void SoundManager::load() {
    // Goes through setVolume, so sounds already in the category are adjusted at once unless it is
    // muted.
    soundGroups.at(SFX)->setVolume(storedVolume(kEffectsVolumeKey, kDefaultEffectsVolume));
    soundGroups.at(MUSIC)->setVolume(storedVolume(kMusicVolumeKey, kDefaultMusicVolume));
}

void SoundManager::removeNamedSound(const std::string& name) {
    // Forgets the name only; the sound plays on in its category.
    _soundByName.erase(name);
}

std::shared_ptr<SoundHandler> SoundManager::getSoundByName(const std::string& name) const {
    auto found = _soundByName.find(name);
    return found != _soundByName.end() ? found->second : nullptr;
}

std::shared_ptr<SoundCategory> SoundManager::getGroup(std::int32_t category) const {
    auto found = soundGroups.find(category);
    return found != soundGroups.end() ? found->second : nullptr;
}

SoundCategory& SoundManager::groupFor(std::int32_t category) {
    // operator[] inserts a null pointer for a new id, which is filled at once, so the other
    // methods can dereference entries without a check.
    auto& group = soundGroups[category];
    if (!group) {
        group = std::make_shared<SoundCategory>();
    }
    return *group;
}

void SoundManager::forEach(std::int32_t category, const std::function<void(SoundCategory&)>& action) const {
    // Id 0 is a real category, so only negative ids mean all.
    if (category >= 0) {
        if (auto group = getGroup(category)) {
            action(*group);
        }
        return;
    }
    // Copied first: an action may reach code that adds a category.
    const auto groups = soundGroups;
    for (const auto& [id, group] : groups) {
        action(*group);
    }
}

}  // namespace velmorra
