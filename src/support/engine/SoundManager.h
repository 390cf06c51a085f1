#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velmorra {

class SoundCategory;
class SoundHandler;
class NamedSoundHandler;

/// The one place every sound of the game is played through: numbered categories with their own volume,
/// mute and play state, and sounds known by name. One for the run, as `SoundManager::instance()`.
///
/// A category id below 0 stands for every category there is; an id with no category makes an operation
/// do nothing, except `add`, `addWithName` and `addGroup`, which create it (not playing).
class SoundManager {
  public:
    static constexpr std::int32_t SFX = 0;
    static constexpr std::int32_t MUSIC = 1;
    /// The loop count that keeps a sound playing until it is cleared.
    static constexpr std::int32_t kForever = 2147483647;

    /// Makes the effects and music categories, playing, and reads the volumes from the save store.
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static SoundManager& instance();

    /// `startPosition` in milliseconds; `loopCount` passes follow the first.
    std::shared_ptr<SoundHandler> add(const std::string& sound, std::int32_t category,
                                      std::int32_t startPosition = 0, std::int32_t loopCount = 0);
    /// As `add`, and known by `name` from now on (replacing whatever had that name, which plays on).
    std::shared_ptr<SoundHandler> addWithName(const std::string& name, const std::string& sound,
                                              std::int32_t category, std::int32_t startPosition = 0,
                                              std::int32_t loopCount = 0);
    void addGroup(std::int32_t category);

    void play(std::int32_t category = -1);
    void stop(std::int32_t category = -1);
    void togglePlaying(std::int32_t category = -1);
    void clear(std::int32_t category = -1);
    /// For every category: true only when each one plays.
    bool isPlaying(std::int32_t category = -1) const;
    /// For every category: true only when each one is muted.
    bool isMuted(std::int32_t category = -1) const;
    void setVolume(double volume, std::int32_t category = -1);
    void mute(bool flag, std::int32_t category = -1);
    void toggleMute(std::int32_t category = -1);

    /// Puts the two volumes into the save store's dictionary; the profile's save writes them out.
    void save() const;
    void load();

    void removeNamedSound(const std::string& name);
    std::shared_ptr<SoundHandler> getSoundByName(const std::string& name) const;
    std::shared_ptr<SoundCategory> getGroup(std::int32_t category) const;

  private:
    SoundCategory& groupFor(std::int32_t category);
    void forEach(std::int32_t category, const std::function<void(SoundCategory&)>& action) const;

    std::map<std::int32_t, std::shared_ptr<SoundCategory>> soundGroups;
    std::map<std::string, std::shared_ptr<NamedSoundHandler>, std::less<>> _soundByName;
};

}  // namespace velmorra
