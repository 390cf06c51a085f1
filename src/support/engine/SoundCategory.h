#pragma once

#include <memory>
#include <vector>

namespace velmorra {

class SoundHandler;

/// A group of sounds with one volume, one mute and one play state: the effects, or the music.
class SoundCategory : public std::enable_shared_from_this<SoundCategory> {
  public:
    SoundCategory() = default;
    SoundCategory(const SoundCategory&) = delete;
    SoundCategory& operator=(const SoundCategory&) = delete;

    /// Takes the handler in and starts it, or marks it to start when the category next plays.
    std::shared_ptr<SoundHandler> add(std::shared_ptr<SoundHandler> handler);
    /// Resumes the handlers it paused, and starts those added or played meanwhile.
    void play();
    /// Pauses the handlers that are playing, marking them to resume with the category.
    void stop();
    /// Clears every handler, newest first; the play state stays.
    void clear();
    void remove(const SoundHandler* handler);

    bool isPlaying() const { return _isPlaying; }
    bool mute() const { return _mute == 0; }
    void setMute(bool mute);
    double volume() const { return _volume; }
    /// Not clamped; callers give 0 to 1.
    void setVolume(double volume);
    /// What the category's handlers are scaled by: the volume, or 0 while muted.
    double soundVolume() const { return _volume * _mute; }

    /// The handlers, oldest first.
    const std::vector<std::shared_ptr<SoundHandler>>& sounds() const { return _sounds; }

  private:
    void updateAll();

    std::vector<std::shared_ptr<SoundHandler>> _sounds;
    double _volume = 1.0;
    int _mute = 1;  // a factor: 1 audible, 0 muted
    bool _isPlaying = false;
};

}  // namespace velmorra
