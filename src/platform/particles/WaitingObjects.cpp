/*
 * Keeps waiting objects sorted by the place each will have once all are in. Adding, dropping and a
 * child's leaving shift the later places by one, so that the final insertion can run once from
 * front to back.
 */
#include "platform/particles/WaitingObjects.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

bool WaitingObjects::holds(const DisplayObject& object) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&object](const Entry& entry) { return entry.object.get() == &object; });
}

void WaitingObjects::add(std::shared_ptr<DisplayObject> object, std::size_t index) {
    auto at = _entries.end();
    // Walks from the back, so adding at 2 to places 2 and 5 makes them 3 and 6 and inserts before
    // both.
    for (auto entry = _entries.rbegin(); entry != _entries.rend() && entry->index >= index; ++entry) {
        ++entry->index;
        at = entry.base() - 1;
    }
    _entries.insert(at, Entry{std::move(object), index});
}

bool WaitingObjects::drop(const DisplayObject& object) {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&object](const Entry& entry) { return entry.object.get() == &object; });
    if (found == _entries.end()) {
        return false;
    }
    for (auto later = found + 1; later != _entries.end(); ++later) {
        --later->index;
    }
    _entries.erase(found);
    return true;
}

void WaitingObjects::childLeaving(std::size_t childIndex) {
    // The child's own place: past as many waiting places as come before it.
    std::size_t place = childIndex;
    auto entry = _entries.begin();
    // With waiting places 1 and 3, child 1 really stands at place 2, so only the 3 moves down, to
    // 2.
    for (; entry != _entries.end() && entry->index <= place; ++entry) {
        ++place;
    }
    for (; entry != _entries.end(); ++entry) {
        --entry->index;
    }
}

void WaitingObjects::putInto(DisplayObjectContainer& container) {
    // In order of place, each finds all that come before it already in.
    std::size_t missing = 0;
    for (Entry& entry : _entries) {
        // An object skipped here leaves a gap: if the one at 1 is skipped, the one at 3 goes in at
        // 2.
        if (entry.object->parent() != nullptr) {
            ++missing;
            continue;
        }
        container.addChildAt(std::move(entry.object), entry.index - missing);
    }
    _entries.clear();
}

}  // namespace platform
