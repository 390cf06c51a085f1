#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {
class DisplayObjectContainer;
class Event;
class MovieClip;
}  // namespace platform

namespace velmorra {

class Statistic;

/// A ladder of thresholds on one statistic, climbed one level for each value that passes the next
/// threshold. Level 0's threshold is 0. The achievement shows itself on the art clip named by its id,
/// one frame per level; the first clip found is kept for good.
///
/// Make achievements with `std::make_shared`: statistics and clips call them through weak links.
class Achievement : public std::enable_shared_from_this<Achievement> {
  public:
    using Callback = std::function<void(Achievement&)>;
    /// Called with the pointer event that caused it.
    using MouseAction = std::function<void(Achievement&, platform::Event*)>;

    explicit Achievement(std::string id);
    virtual ~Achievement();

    virtual void initStat(Statistic& /*statistic*/) {}
    /// Binds the container's child named by the id on the first call; shows the current level.
    virtual void activate(platform::DisplayObjectContainer& container);
    virtual void deactivate() {}
    /// The threshold of the next level; 0 at the last.
    virtual std::int32_t upgradeCost() const;
    /// One level up when the value reaches the next threshold, however many it passes.
    virtual void check(double value);
    /// Hooks the functions given to the bound clip's pointer-over and pointer-out.
    virtual void activateMouseActions(MouseAction over = nullptr, MouseAction leave = nullptr);
    virtual void deactivaMouseActions();
    virtual void activateCallback(Callback callback) { _callback = std::move(callback); }
    virtual void deactivateCallback() { _callback = nullptr; }
    virtual void save();
    /// Reads the level under the id; a level outside the ladder is brought inside it.
    virtual void load();

    /// x: how far the player has come, y: the threshold still to reach.
    virtual platform::Point getProgress() const { return {0.0, static_cast<double>(upgradeCost())}; }
    /// The money reward and the bonus as the achievements screen shows them; none in the template.
    virtual std::string rewardText() const { return ""; }
    virtual std::string bonusText() const { return ""; }

    std::shared_ptr<platform::MovieClip> image() const { return _image.lock(); }
    const std::string& id() const { return _name; }
    bool isComplete() const;
    std::int32_t level() const { return _curLevel; }

    std::string name;
    std::string description;

  protected:
    /// A level of 0 or more is taken as it is (load); -1 climbs one level (check).
    virtual void levelUp(std::int32_t level = -1);
    virtual void onOverCallback(platform::Event& event);
    virtual void onLeaveCallback(platform::Event& event);
    virtual void updateValues() {}
    virtual void onLevelUp() {}
    void showLevel() const;

    std::vector<std::int32_t> _levels{0};
    std::int32_t _curLevel = 0;
    std::string _name;
    std::weak_ptr<platform::MovieClip> _image;
    Callback _callback;
    MouseAction _onOver;
    MouseAction _onLeave;
};

}  // namespace velmorra
