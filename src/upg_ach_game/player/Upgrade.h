#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class Event;
class MovieClip;
}  // namespace platform

namespace velmorra {

/// A ladder of levels bought one at a time from the money balance. The upgrade shows itself on the
/// art clip named by its id, one frame per level, whose child `buyBtn` buys the next level.
///
/// Make upgrades with `std::make_shared`: the buy button calls them through a weak link.
class Upgrade : public std::enable_shared_from_this<Upgrade> {
  public:
    using Callback = std::function<void()>;

    explicit Upgrade(std::string id);
    virtual ~Upgrade();

    virtual std::shared_ptr<platform::MovieClip> getImage() const { return _image.lock(); }
    virtual void activateOverOut(const Callback& /*over*/ = nullptr, const Callback& /*out*/ = nullptr) {}
    virtual void deactivateOverOut() {}
    /// Binds the container's child named by the id when none is bound, shows the level and wires the
    /// buy button; `callback` runs after each purchase.
    virtual void activate(platform::DisplayObjectContainer& container, Callback callback = nullptr);
    /// Unwires the button and forgets the clip and the callback.
    virtual void deactivate();
    /// The cost of the next level; 0 at the last.
    virtual std::int32_t upgradeCost() const;
    /// The buy button's click.
    void onClickLevelUp(platform::Event& event);
    /// Buys the next level when the balance covers it; false when it is refused or there is none.
    virtual bool purchase();
    virtual void save();
    /// Reads the level under the id; a level outside the ladder is brought inside it.
    virtual void load();
    virtual std::string description() const { return _description; }

    const std::string& id() const { return _name; }
    std::int32_t level() const { return _curLevel; }
    std::int32_t levelCount() const { return static_cast<std::int32_t>(_levels.size()); }

    std::string name;

  protected:
    /// A level of 0 or more is taken as it is (load, then `setValues`); -1 climbs one (purchase, then
    /// `updateValues`).
    virtual void levelUp(std::int32_t level = -1);
    virtual void setValues() {}
    virtual void updateValues() {}
    virtual void onLevelUp() {}

    std::vector<std::int32_t> _levels{0};
    std::int32_t _curLevel = 0;
    std::string _name;
    std::string _description;
    std::weak_ptr<platform::MovieClip> _image;
    Callback _callback;
};

}  // namespace velmorra
