#pragma once

#include <cstdint>
#include <map>

namespace host {

/// Numbers the fingers on a touch screen as a phone does: each finger down takes the lowest id that no
/// finger holds now, from `first` on. The system's own finger ids keep counting up through a run; these
/// stay small, so they never reach the ids the keyboard's stand-in fingers use.
class TouchIds {
  public:
    explicit TouchIds(int first) : _first(first) {}

    /// The id of a finger that is down, or a new one for a finger just put down.
    int take(std::int64_t systemFinger);
    /// The finger was lifted; its id is free again.
    void release(std::int64_t systemFinger) { _held.erase(systemFinger); }

  private:
    int _first;
    std::map<std::int64_t, int> _held;
};

}  // namespace host
