#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/entity/Ticked.h"

namespace platform {

/// Why the process manager is stopped. Each cause is lifted on its own; ticking resumes only when none
/// is in force.
enum class StopReason { Pause, HelpPage, Transfer };

/// Drives game time from the displayed frames.
///
/// Each frame the host hands it the frame's time. Once a whole tick (1/30 s) has built up, the frame
/// runs one tick: first the registrations deferred since the last tick, then the scheduled calls that
/// are due, then every ticked object, higher priority first and equal priorities in registration order.
/// Then, tick or not, every per-frame object runs once. Time beyond one tick carries forward and is
/// spent one tick per later frame. Time is counted in whole units of 1/30 microsecond, so a frame of
/// exactly one tick (`kTick`) always runs exactly one tick.
///
/// Stopping takes effect after the frame in progress; the first frame after a start runs nothing, so
/// time spent stopped is not made up. Registering never lifts a stop: an object registered while
/// stopped waits with the rest, so a menu opened during a pause cannot restart the flight behind it.
///
/// Everything registered is held weakly and lapses with its owner; whatever runs is kept alive until it
/// returns. Objects registered during a tick or frame pass join at the start of the next tick; removed
/// ones are not called again, even later in the same pass.
class ProcessManager {
  public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 30'000'000>>;
    static constexpr Duration kTick = std::chrono::duration<std::int64_t, std::ratio<1, 30>>(1);
    static constexpr double kTickSeconds = 1.0 / 30.0;

    ProcessManager() = default;
    ProcessManager(const ProcessManager&) = delete;
    ProcessManager& operator=(const ProcessManager&) = delete;

    /// The run's process manager.
    static ProcessManager& instance();

    /// One displayed frame that lasted `elapsed`.
    void advance(Duration elapsed);

    /// Registering the same object twice keeps one registration.
    void addTicked(const std::shared_ptr<Ticked>& object);
    void removeTicked(const Ticked* object);
    void addFramed(const std::shared_ptr<Framed>& object);
    void removeFramed(const Framed* object);
    bool hasTicked(const Ticked* object) const;
    bool hasFramed(const Framed* object) const;

    /// Calls `fn(*owner)` in the first tick at least `delaySeconds` of game time from now, unless the
    /// owner is gone by then. A delay of 0 runs it at the start of the next tick.
    template <class Owner, class Fn>
    void schedule(const std::shared_ptr<Owner>& owner, double delaySeconds, Fn&& fn) {
        std::weak_ptr<Owner> weak = owner;
        insertCall(owner, delaySeconds, [weak, call = std::forward<Fn>(fn)]() mutable {
            if (auto alive = weak.lock()) {
                call(*alive);
            }
        });
    }
    /// Drops every scheduled call of one owner.
    void cancelScheduled(const void* owner);
    std::size_t scheduledCount() const;

    void stop(StopReason reason);
    /// Lifts one stop; starting a cause that is not in force changes nothing.
    void start(StopReason reason);
    bool isRunning() const { return _stops == 0; }
    bool isStoppedBy(StopReason reason) const { return (_stops & bit(reason)) != 0; }

    /// Game time: ticks run so far.
    std::int64_t tickCount() const { return _ticks; }

  private:
    /// One registration. The lists hold them by value, walked in order each pass: an entry is found
    /// without a pointer of its own to follow.
    struct Entry {
        std::weak_ptr<Ticked> ticked;
        std::weak_ptr<Framed> framed;
        const void* key = nullptr;
        double priority = 0.0;
        std::uint64_t sequence = 0;
        bool removed = false;

        bool live() const { return !removed && (!ticked.expired() || !framed.expired()); }
        bool runsBefore(const Entry& other) const {
            return priority != other.priority ? priority > other.priority : sequence < other.sequence;
        }
    };
    struct Call;

    static unsigned bit(StopReason reason) { return 1U << static_cast<unsigned>(reason); }

    void insertCall(const std::shared_ptr<void>& owner, double delaySeconds, std::function<void()> call);
    void addEntry(std::vector<Entry>& list, Entry entry);
    static void join(std::vector<Entry>& list, Entry entry);
    void runTick();
    void runFramePass(double frameSeconds);
    void runDueCalls();
    void joinDeferred();
    /// Closes the gaps of a list when one may have opened: an entry was removed, or a pass met one
    /// removed or whose object is gone. One that goes after a pass has passed it is met by the next.
    static void compact(std::vector<Entry>& list, bool& gaps);

    std::vector<Entry> _ticked;
    std::vector<Entry> _framed;
    std::vector<std::pair<std::vector<Entry>*, Entry>> _deferred;
    std::vector<std::shared_ptr<Call>> _calls;

    Duration _banked{0};
    std::int64_t _ticks = 0;
    std::uint64_t _sequence = 0;
    unsigned _stops = 0;
    bool _skipNextFrame = false;
    int _passDepth = 0;
    bool _tickedGaps = false;
    bool _framedGaps = false;
};

}  // namespace platform
