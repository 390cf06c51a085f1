#pragma once

#include <algorithm>
#include <iterator>

namespace platform {

/// Whole-container searches and a reversed walk, for the few places that want them. Every standard
/// library the game is built with has the iterator forms; not all have the range forms yet.

template <class Range, class Value>
bool contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// The first element for which `test` holds, or the end.
template <class Range, class Test>
auto findIf(Range& range, Test test) {
    return std::find_if(std::begin(range), std::end(range), test);
}

/// Walks `range` last to first in a range-for. The range must outlive the loop.
template <class Range>
class Reversed {
  public:
    explicit Reversed(Range& range) : _range(range) {}
    auto begin() const { return std::rbegin(_range); }
    auto end() const { return std::rend(_range); }

  private:
    Range& _range;
};

template <class Range>
Reversed<Range> reversed(Range& range) {
    return Reversed<Range>(range);
}

}  // namespace platform
