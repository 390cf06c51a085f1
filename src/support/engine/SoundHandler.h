#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sound/SoundTransform.h"

namespace platform {
class SoundChannel;
}

namespace velmorra {

class SoundCategory;

/// One sound being played in one category: it starts, pauses and resumes its passes and plays its loops
/// one pass after another. Handlers are shared-owned (their category holds them, and callers may keep
/// the one `SoundManager::add` gave); a handler not owned by a shared pointer cannot play.
class SoundHandler : public std::enable_shared_from_this<SoundHandler> {
  public:
    /// `startPosition` in milliseconds: where the first pass starts. `loopCount`: passes after the first.
    explicit SoundHandler(std::string sound, double startPosition = 0.0, std::int32_t loopCount = 0,
                          double volume = 1.0);
    virtual ~SoundHandler();
    SoundHandler(const SoundHandler&) = delete;
    SoundHandler& operator=(const SoundHandler&) = delete;

    /// The asset symbol of the sound.
    const std::string& sound() const { return _sound; }
    double volume() const { return _volume; }
    void setVolume(double volume);
    bool isPlaying() const { return _soundChannel != nullptr; }
    /// True once the last pass has ended.
    bool isOver() const { return !isPlaying() && _loopCount < 0; }
    /// Milliseconds: where the next pass starts.
    double pausePosition() const { return _pausePosition; }
    std::int32_t loopCount() const { return _loopCount; }

    void play();
    /// Ends the live pass and keeps its position for the next `play`.
    void stop();
    /// Rewinds to 0, and plays again only if it was playing.
    void restart();
    /// Stops and leaves the category for good.
    virtual void clear();
    void updateVolume();

    std::shared_ptr<SoundCategory> category() const { return _category.lock(); }
    /// The volume and pan handed to every pass. A pan set here reaches a pass already playing only at
    /// the next volume update.
    platform::SoundTransform& soundTransform() { return _soundTransform; }
    /// The live pass, or null.
    const std::shared_ptr<platform::SoundChannel>& soundChannel() const { return _soundChannel; }

    // For the category only.
    void setPauseByCategoty(bool flag) { _pauseByCategory = flag; }
    bool pausedByCategory() const { return _pauseByCategory; }
    void stopByCategoty();
    void playByCategory();
    void initCategory(const std::shared_ptr<SoundCategory>& category);

  private:
    void startPass();
    void onPassEnded();

    std::string _sound;
    double _volume;
    std::shared_ptr<platform::SoundChannel> _soundChannel;
    platform::SoundTransform _soundTransform;
    double _pausePosition;
    std::int32_t _loopCount;
    bool _pauseByCategory = false;
    std::weak_ptr<SoundCategory> _category;  // the category owns the handler
};

}  // namespace velmorra
