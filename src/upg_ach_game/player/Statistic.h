#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Listeners.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {

/// Every statistic of the game, grouped by the variable they listen to. Senders pass a value under a
/// variable (`sendVar`) and every statistic of that variable folds it in, in creation order. Watchers
/// (achievements, challenges) hook functions to single statistics by name.
///
/// Watchers are bound to an owner and lapse with it; unlike other listeners, the same function added
/// twice is called twice, and the functions of one statistic run from the last added to the first.
class Statistic {
  public:
    Statistic() = default;
    virtual ~Statistic() = default;
    Statistic(const Statistic&) = delete;
    Statistic& operator=(const Statistic&) = delete;

    /// The balance the shop's purchases are paid from; set by the game's statistics.
    std::shared_ptr<Stat> upgradeResuorse;

    /// A variable found once by name, for a sender that sends it again and again: `send(channel, value)`
    /// does what `sendVar(name, value)` does without the search. It holds only for the statistics that
    /// gave it out, for as long as they live.
    class Channel {
      public:
        Channel() = default;

      private:
        friend class Statistic;
        explicit Channel(std::size_t index) : _index(index) {}
        std::size_t _index = 0;
    };

    virtual void sendVar(const std::string& variable, double value);
    /// The channel of a variable; an unknown variable is made, with no statistics yet, as sending to it
    /// would make it.
    Channel channel(const std::string& variable);
    void send(Channel channel, double value);
    virtual void addStat(const std::string& variable, std::shared_ptr<Stat> stat);
    virtual std::shared_ptr<Stat> createStat(const std::string& variable, Stat::Rule rule,
                                             const std::string& name, bool temporary = false,
                                             double defaultValue = 0.0, bool needSave = true);
    /// The statistics of a variable in creation order; an unknown variable gets an empty list.
    virtual std::vector<std::shared_ptr<Stat>>& getStatsByVariable(const std::string& variable);

    virtual void reset(bool full = false);
    virtual void save();
    /// Reloads every statistic and forgets every watcher. A balance read back below zero starts at zero.
    virtual void load();

    virtual std::shared_ptr<Stat> getStatByName(const std::string& name) const;
    /// Every named statistic once, in the order they were made; of two with one name, the one
    /// `getStatByName` finds.
    std::vector<std::shared_ptr<Stat>> allStats() const;

    /// Hooks `owner->method(value)` to the statistic of that name, which must exist.
    template <class Owner>
    void addCallback(const std::string& name, const std::shared_ptr<Owner>& owner,
                     void (Owner::*method)(double)) {
        addWatcher(name, platform::HandlerKey::ofMethod(owner.get(), method), owner,
                   [method](void* alive, double value) { (static_cast<Owner*>(alive)->*method)(value); });
    }
    /// Drops every registration of `owner->method` from that statistic.
    template <class Owner>
    void removeCallback(const std::string& name, const Owner* owner, void (Owner::*method)(double)) {
        removeWatcher(name, platform::HandlerKey::ofMethod(owner, method));
    }
    /// The watchers registered for a statistic now.
    std::size_t callbackCount(const std::string& name) const;

    /// Calls the watchers of a statistic with its new value, last registered first.
    void triggerCallback(const std::string& name, double value);

  private:
    /// Calls a watcher's function on its owner, which the caller holds alive.
    using Watcher = std::function<void(void* owner, double value)>;
    struct WatcherEntry {
        platform::HandlerKey key;
        std::weak_ptr<void> owner;
        Watcher call;
        bool removed = false;
    };
    using WatcherList = std::vector<std::shared_ptr<WatcherEntry>>;
    struct Variable {
        std::string name;
        std::vector<std::shared_ptr<Stat>> stats;
    };
    struct Watched {
        std::string name;
        std::shared_ptr<WatcherList> watchers;
    };

    void addWatcher(const std::string& name, const platform::HandlerKey& key, std::weak_ptr<void> owner,
                    Watcher call);
    /// One pass over a statistic's watchers, as `triggerCallback` describes.
    void callWatchers(const std::shared_ptr<WatcherList>& watchers, double value);
    void removeWatcher(const std::string& name, const platform::HandlerKey& key);
    Watched* findWatched(const std::string& name);
    const Watched* findWatched(const std::string& name) const;
    void forgetWatched(const std::string& name);
    /// Drops the watchers marked as removed while a pass ran, and forgets the names left with none.
    void sweepRemoved();

    // Kept in first-use order, so that bulk passes run the same way every time. Variables are never
    // dropped, so a channel's place stays theirs.
    std::vector<Variable> _variables;
    std::vector<Watched> _callbackFunctions;
    /// The watcher passes under way, one inside another when a watcher sets a statistic.
    int _passes = 0;
    bool _sweepPending = false;
};

}  // namespace velmorra
