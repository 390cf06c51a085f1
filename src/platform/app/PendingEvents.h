#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Events that come from outside the game (an alert answered, a page that failed to load), held until
/// the start of the next frame so that the game hears them between frames and never inside a call it
/// made. Reached as `Run::current().single<PendingEvents>()`.
class PendingEvents {
  public:
    void post(std::function<void()> event) { _queue.push_back(std::move(event)); }
    bool empty() const { return _queue.empty(); }

    /// Delivers what was posted before this call, oldest first; what they post waits for the next frame.
    void deliver() {
        std::vector<std::function<void()>> due;
        due.swap(_queue);
        for (auto& event : due) {
            event();
        }
    }

  private:
    std::vector<std::function<void()>> _queue;
};

}  // namespace platform
