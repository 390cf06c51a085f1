#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class MovieClip;
}

namespace velmorra {

/// A height the flight pays for the first time the rocket climbs past it. Heights are altitudes in
/// px; the reward is money before the rocket's money stat. The world data makes them once, and every
/// flight shares them.
class Checkpoint {
  public:
    /// The text id is not kept.
    Checkpoint(std::int32_t height, std::int32_t reward, const std::string& id = "");

    /// Plays and forgets the bar mark, and raises the height-money factor: by half in the sky, by
    /// nothing on the other stages.
    void reached(const std::string& stage);
    /// The mark on the in-flight height bar.
    void setImage(const std::shared_ptr<platform::MovieClip>& image) { _image = image; }
    /// Takes the mark off the display and forgets it.
    void clear();
    std::shared_ptr<platform::MovieClip> image() const { return _image.lock(); }

    double height;
    double reward;

  private:
    std::weak_ptr<platform::MovieClip> _image;
};

}  // namespace velmorra
