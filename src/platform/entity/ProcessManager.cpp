/*
 * Turns each frame's time into at most one fixed tick, followed by one frame pass. Both passes
 * raise a common depth count; while it is above 0, additions wait in a deferred list and removals
 * only set a flag, so no list shifts under a walk. The outermost tick lets the waiting entries in,
 * and the outermost pass over a list erases its dead ones. One sequence counter numbers
 * registrations and scheduled calls, which settles ties between equals.
 */
#include "platform/entity/ProcessManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Run.h"

namespace platform {

struct ProcessManager::Call {
    std::weak_ptr<void> owner;
    // Only compared, never followed, so it still identifies the owner's calls after the owner is
    // gone.
    const void* ownerKey = nullptr;
    Duration due{0};
    std::uint64_t sequence = 0;
    std::function<void()> run;
    bool cancelled = false;
};

namespace {

/// Keeps a pass marked as running while it lasts, so that registrations made in it are deferred.
class PassScope {
  public:
    explicit PassScope(int& depth) : _depth(depth) { ++_depth; }
    ~PassScope() { --_depth; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

  private:
    int& _depth;
};

}  // namespace

ProcessManager& ProcessManager::instance() {
    return Run::current().single<ProcessManager>();
}

void ProcessManager::advance(Duration elapsed) {
    // Asked only here, so a stop made during the tick still lets this frame's pass run. Time
    // passed while stopped is not banked.
    if (!isRunning()) {
        return;
    }
    if (_skipNextFrame) {
        _skipNextFrame = false;
        return;
    }
    _banked += elapsed;
    // One tick is 1,000,000 units. Two frames of 600,000 bank 1,200,000, so the second runs a tick
    // and leaves 200,000.
    if (_banked >= kTick) {
        _banked -= kTick;
        runTick();
    }
    runFramePass(std::chrono::duration<double>(elapsed).count());
}

void ProcessManager::addTicked(const std::shared_ptr<Ticked>& object) {
    if (!object || hasTicked(object.get())) {
        return;
    }
    Entry entry;
    entry.ticked = object;
    entry.key = object.get();
    // Read once: a priority that changes later has no effect until the object is registered again.
    entry.priority = object->tickPriority();
    addEntry(_ticked, std::move(entry));
}

void ProcessManager::addFramed(const std::shared_ptr<Framed>& object) {
    if (!object || hasFramed(object.get())) {
        return;
    }
    Entry entry;
    entry.framed = object;
    entry.key = object.get();
    addEntry(_framed, std::move(entry));
}

void ProcessManager::addEntry(std::vector<Entry>& list, Entry entry) {
    // Numbered before any wait, so a deferred entry keeps its place among equals.
    entry.sequence = _sequence++;
    if (_passDepth > 0) {
        _deferred.emplace_back(&list, std::move(entry));
    } else {
        join(list, std::move(entry));
    }
}

void ProcessManager::join(std::vector<Entry>& list, Entry entry) {
    // Keeps the list sorted by inserting before the first entry that should run later. With equal
    // priorities, a deferred entry numbered 5 still goes ahead of one numbered 6 that joined
    // directly.
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const Entry& e) { return entry.runsBefore(e); });
    list.insert(at, std::move(entry));
}

void ProcessManager::removeTicked(const Ticked* object) {
    for (Entry& entry : _ticked) {
        entry.removed = entry.removed || entry.key == object;
    }
    _tickedGaps = true;
    // A waiting entry is flagged too, or it would join at the next tick after all. The list is
    // compared as well, since the same address may wait for the other list.
    for (auto& [list, entry] : _deferred) {
        entry.removed = entry.removed || (list == &_ticked && entry.key == object);
    }
    if (_passDepth == 0) {
        compact(_ticked, _tickedGaps);
    }
}

void ProcessManager::removeFramed(const Framed* object) {
    for (Entry& entry : _framed) {
        entry.removed = entry.removed || entry.key == object;
    }
    _framedGaps = true;
    for (auto& [list, entry] : _deferred) {
        entry.removed = entry.removed || (list == &_framed && entry.key == object);
    }
    if (_passDepth == 0) {
        compact(_framed, _framedGaps);
    }
}

bool ProcessManager::hasTicked(const Ticked* object) const {
    const auto registered = [&](const Entry& e) {
        // An entry may outlast its object, and a new object may get the same address; the expiry
        // test keeps the old entry from passing for it.
        return e.key == object && !e.removed && !e.ticked.expired();
    };
    return std::any_of(_ticked.begin(), _ticked.end(), registered) ||
           std::any_of(_deferred.begin(), _deferred.end(),
                       [&](const auto& d) { return registered(d.second); });
}

bool ProcessManager::hasFramed(const Framed* object) const {
    const auto registered = [&](const Entry& e) {
        return e.key == object && !e.removed && !e.framed.expired();
    };
    return std::any_of(_framed.begin(), _framed.end(), registered) ||
           std::any_of(_deferred.begin(), _deferred.end(),
                       [&](const auto& d) { return registered(d.second); });
}

void ProcessManager::insertCall(const std::shared_ptr<void>& owner, double delaySeconds,
                                std::function<void()> run) {
    auto call = std::make_shared<Call>();
    call->owner = owner;
    call->ownerKey = owner.get();
    // Past about thirty years a delay means never; keeping it there keeps the count in range.
    constexpr double kLongestDelaySeconds = 1e9;
    // NaN is tested first because clamp's comparisons would not catch it; a negative delay becomes
    // 0.
    const double delay = std::isnan(delaySeconds) ? 0.0 : std::clamp(delaySeconds, 0.0, kLongestDelaySeconds);
    const double delayUnits = delay * static_cast<double>(Duration::period::den);
    // Counted from the ticks run, not from banked time. After 10 ticks, a delay of 0.05 s is due
    // at 10,000,000 + 1,500,000 = 11,500,000 units, so it runs in tick 12.
    call->due = Duration(_ticks * kTick.count() + static_cast<std::int64_t>(std::llround(delayUnits)));
    call->sequence = _sequence++;
    call->run = std::move(run);
    _calls.push_back(std::move(call));
}

void ProcessManager::cancelScheduled(const void* owner) {
    for (auto& call : _calls) {
        if (call->ownerKey == owner) {
            // Only marked here; the next runDueCalls erases it.
            call->cancelled = true;
        }
    }
}

std::size_t ProcessManager::scheduledCount() const {
    return static_cast<std::size_t>(std::count_if(_calls.begin(), _calls.end(), [](const auto& call) {
        return !call->cancelled && !call->owner.expired();
    }));
}

void ProcessManager::stop(StopReason reason) {
    _stops |= bit(reason);
}

void ProcessManager::start(StopReason reason) {
    // Without this, starting a cause not in force would make a running game skip a frame.
    if (!isStoppedBy(reason)) {
        return;
    }
    _stops &= ~bit(reason);
    // With Pause and HelpPage both in force, lifting Pause leaves a bit set, so the skip waits for
    // the last cause to go.
    if (isRunning()) {
        _skipNextFrame = true;
    }
}

void ProcessManager::runTick() {
    PassScope pass(_passDepth);
    // Counted before the calls run, so a call made with delay 0 after the previous tick is due
    // now.
    ++_ticks;
    // A nested tick must not insert entries, as an outer pass may be walking the list by index.
    if (_passDepth == 1) {
        joinDeferred();
    }
    runDueCalls();
    // While a pass runs the list holds still: what joins waits, what leaves is only marked, and only
    // the outermost pass closes the gaps. So the pass walks the list itself, not a copy.
    for (std::size_t i = 0; i < _ticked.size(); ++i) {
        // Nothing joins or leaves the list during the pass, so the entry stays where it is.
        const Entry& entry = _ticked[i];
        const std::shared_ptr<Ticked> target = entry.live() ? entry.ticked.lock() : nullptr;
        if (!target) {
            _tickedGaps = true;
            continue;
        }
        target->onTick(kTickSeconds);
    }
    if (_passDepth == 1) {
        compact(_ticked, _tickedGaps);
    }
}

void ProcessManager::runFramePass(double frameSeconds) {
    PassScope pass(_passDepth);
    // Deferred entries are not joined here, so an object registered in this frame's tick gets its
    // first onFrame after the next tick has let it in.
    for (std::size_t i = 0; i < _framed.size(); ++i) {
        const Entry& entry = _framed[i];
        const std::shared_ptr<Framed> target = entry.live() ? entry.framed.lock() : nullptr;
        if (!target) {
            _framedGaps = true;
            continue;
        }
        target->onFrame(frameSeconds);
    }
    if (_passDepth == 1) {
        compact(_framed, _framedGaps);
    }
}

void ProcessManager::joinDeferred() {
    auto deferred = std::move(_deferred);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    _deferred.clear();
    for (auto& [list, entry] : deferred) {
        if (!entry.removed) {
            join(*list, std::move(entry));
        }
    }
}

void ProcessManager::runDueCalls() {
    const Duration now = _ticks * kTick;
    std::vector<std::shared_ptr<Call>> due;
    for (const auto& call : _calls) {
        if (call->due <= now) {
            due.push_back(call);
        }
    }
    // Due calls leave the list before any runs, since a call may schedule others and grow it. One
    // scheduled now with delay 0 waits for the next tick.
    std::erase_if(_calls, [&](const auto& call) { return call->due <= now || call->cancelled; });
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    for (const auto& call : due) {
        // A call cancelled before this tick is still gathered above if due, and is dropped here.
        if (!call->cancelled) {
            call->run();
        }
    }
}

void ProcessManager::compact(std::vector<Entry>& list, bool& gaps) {
    if (!gaps) {
        return;
    }
    gaps = false;
    // An entry sets only one of its two pointers, and an unset one counts as expired, so both are
    // expired exactly when its object is gone.
    std::erase_if(list,
                  [](const Entry& e) { return e.removed || (e.ticked.expired() && e.framed.expired()); });
}

}  // namespace platform
