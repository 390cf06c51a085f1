/*
 * Gives a finger already held its same id, otherwise the lowest free one: from 1, with 1 and 3
 * held, 2.
 */
#include "host/sdl/TouchIds.h"

#include <algorithm>

namespace host {

int TouchIds::take(std::int64_t systemFinger) {
    if (const auto found = _held.find(systemFinger); found != _held.end()) {
        return found->second;
    }
    int id = _first;
    while (std::any_of(_held.begin(), _held.end(), [id](const auto& held) { return held.second == id; })) {
        ++id;
    }
    return _held[systemFinger] = id;
}

}  // namespace host
