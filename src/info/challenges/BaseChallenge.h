#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
class Event;
}  // namespace platform

namespace velmorra {

class Statistic;

/// A challenge (mission) of the catalogue: one row of the challenges table, with a state saved under
/// its id. The catalogue loads, saves and hooks every challenge and hands the selected one to the
/// flight; each type of challenge fills in what the flight asks of it.
class BaseChallenge : public std::enable_shared_from_this<BaseChallenge> {
  public:
    using TileAction = std::function<void(BaseChallenge&, platform::Event*)>;

    virtual ~BaseChallenge() = default;

    virtual const std::string& id() const = 0;
    virtual void save() = 0;
    virtual void load() = 0;
    /// Hooks the challenge to the statistics it watches.
    virtual void initStat(Statistic& statistic) = 0;
    /// The challenge was selected for the next flight.
    virtual void accept() = 0;
    /// Bought out or completed: counts toward the part groups.
    virtual bool countAsCompleted() const = 0;

    /// Binds the challenge's tile in the challenges window.
    virtual void activateImage(platform::DisplayObjectContainer& /*window*/, const TileAction& /*click*/,
                               const TileAction& /*over*/, const TileAction& /*out*/) {}
    virtual void deactivateImage() {}
    virtual void deactivateOnOpenCallback() {}
};

}  // namespace velmorra
