#include "upg_ach_game/player/Statistic.h"

#include <algorithm>

namespace velmorra {

void Statistic::sendVar(const std::string& variable, double value) {
    send(channel(variable), value);
}

Statistic::Channel Statistic::channel(const std::string& variable) {
    for (std::size_t i = 0; i < _variables.size(); ++i) {
        if (_variables[i].name == variable) {
            return Channel(i);
        }
    }
    _variables.push_back({variable, {}});
    return Channel(_variables.size() - 1);
}

void Statistic::send(Channel channel, double value) {
    // Statistics created during the pass wait for the next value; the lists may grow under us, so each
    // statistic is fetched by its place afresh.
    const std::size_t count = _variables[channel._index].stats.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Stat> stat = _variables[channel._index].stats[i];
        stat->setValue(value);
    }
}

void Statistic::addStat(const std::string& variable, std::shared_ptr<Stat> stat) {
    getStatsByVariable(variable).push_back(std::move(stat));
}

std::shared_ptr<Stat> Statistic::createStat(const std::string& variable, Stat::Rule rule,
                                            const std::string& name, bool temporary, double defaultValue,
                                            bool needSave) {
    auto stat = std::make_shared<Stat>(std::move(rule), name, temporary, defaultValue, needSave);
    addStat(variable, stat);
    return stat;
}

std::vector<std::shared_ptr<Stat>>& Statistic::getStatsByVariable(const std::string& variable) {
    return _variables[channel(variable)._index].stats;
}

void Statistic::reset(bool full) {
    for (auto& variable : _variables) {
        for (auto& stat : variable.stats) {
            stat->reset(full);
        }
    }
}

void Statistic::save() {
    for (auto& variable : _variables) {
        for (auto& stat : variable.stats) {
            stat->save();
        }
    }
}

void Statistic::load() {
    for (auto& variable : _variables) {
        for (auto& stat : variable.stats) {
            stat->load();
        }
    }
    // A purchase never takes the balance below zero; a record edited by hand can, and then the
    // player starts from nothing.
    if (upgradeResuorse && upgradeResuorse->getValue() < 0.0) {
        upgradeResuorse->initValue(0.0);
    }
    _callbackFunctions.clear();
}

std::shared_ptr<Stat> Statistic::getStatByName(const std::string& name) const {
    for (const auto& variable : _variables) {
        for (const auto& stat : variable.stats) {
            if (stat->name() == name) {
                return stat;
            }
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Stat>> Statistic::allStats() const {
    std::vector<std::shared_ptr<Stat>> out;
    for (const auto& variable : _variables) {
        for (const auto& stat : variable.stats) {
            const bool known = std::any_of(out.begin(), out.end(),
                                           [&](const auto& each) { return each->name() == stat->name(); });
            if (!stat->name().empty() && !known) {
                out.push_back(stat);
            }
        }
    }
    return out;
}

std::size_t Statistic::callbackCount(const std::string& name) const {
    const Watched* watched = findWatched(name);
    if (watched == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(watched->watchers->begin(), watched->watchers->end(),
                      [](const auto& w) { return !w->removed && !w->owner.expired(); }));
}

void Statistic::addWatcher(const std::string& name, const platform::HandlerKey& key,
                           std::weak_ptr<void> owner, Watcher call) {
    Watched* watched = findWatched(name);
    if (watched == nullptr) {
        std::shared_ptr<Stat> stat = getStatByName(name);
        if (!stat) {
            return;  // Only names from the tables are watched, and they all exist.
        }
        _callbackFunctions.push_back({name, std::make_shared<WatcherList>()});
        watched = &_callbackFunctions.back();
        // The statistic calls this list straight away: it has it for as long as the name is watched.
        stat->addCallback([this, watchers = watched->watchers](const std::string& /*name*/, double value) {
            callWatchers(watchers, value);
        });
    }
    auto entry = std::make_shared<WatcherEntry>();
    entry->key = key;
    entry->owner = std::move(owner);
    entry->call = std::move(call);
    watched->watchers->push_back(std::move(entry));
}

void Statistic::removeWatcher(const std::string& name, const platform::HandlerKey& key) {
    Watched* watched = findWatched(name);
    if (watched == nullptr) {
        return;
    }
    for (auto& entry : *watched->watchers) {
        if (entry->key == key) {
            entry->removed = true;
        }
    }
    if (_passes > 0) {
        _sweepPending = true;  // the running pass still counts on the list's places
        return;
    }
    std::erase_if(*watched->watchers, [](const auto& e) { return e->removed; });
    if (watched->watchers->empty()) {
        forgetWatched(name);
    }
}

void Statistic::sweepRemoved() {
    _sweepPending = false;
    std::vector<std::string> emptied;
    for (const Watched& watched : _callbackFunctions) {
        std::erase_if(*watched.watchers, [](const auto& e) { return e->removed; });
        if (watched.watchers->empty()) {
            emptied.push_back(watched.name);
        }
    }
    for (const std::string& name : emptied) {
        forgetWatched(name);
    }
}

void Statistic::triggerCallback(const std::string& name, double value) {
    if (const Watched* watched = findWatched(name)) {
        // A copy: the pass keeps the list even when a watcher makes the name forgotten.
        const std::shared_ptr<WatcherList> watchers = watched->watchers;
        callWatchers(watchers, value);
    }
}

void Statistic::callWatchers(const std::shared_ptr<WatcherList>& watchers, double value) {
    // The pass walks the list as it stood when it began, last first. A watcher may add others, which
    // the next pass meets, or remove itself or others, which are only marked until no pass runs; so no
    // entry leaves the list while the pass runs, though the list may move them as it grows.
    const WatcherList& list = *watchers;
    ++_passes;
    for (std::size_t i = list.size(); i-- > 0;) {
        WatcherEntry& entry = *list[i];
        const std::shared_ptr<void> alive = entry.owner.lock();
        if (!entry.removed && alive) {
            entry.call(alive.get(), value);
        }
    }
    if (--_passes == 0 && _sweepPending) {
        sweepRemoved();
    }
}

Statistic::Watched* Statistic::findWatched(const std::string& name) {
    auto it = std::find_if(_callbackFunctions.begin(), _callbackFunctions.end(),
                           [&](const Watched& w) { return w.name == name; });
    return it == _callbackFunctions.end() ? nullptr : &*it;
}

const Statistic::Watched* Statistic::findWatched(const std::string& name) const {
    auto it = std::find_if(_callbackFunctions.begin(), _callbackFunctions.end(),
                           [&](const Watched& w) { return w.name == name; });
    return it == _callbackFunctions.end() ? nullptr : &*it;
}

void Statistic::forgetWatched(const std::string& name) {
    if (std::shared_ptr<Stat> stat = getStatByName(name)) {
        stat->removeCallback();
    }
    std::erase_if(_callbackFunctions, [&](const Watched& w) { return w.name == name; });
}

}  // namespace velmorra
