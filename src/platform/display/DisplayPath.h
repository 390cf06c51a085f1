#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Casts.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PathTrail.h"

namespace platform {

/// A part of a display tree by its dotted path of names, for code that sets it every frame:
/// `root.descendant<T>(path)` without the search while nothing on the way has changed (see PathTrail).
template <class T = DisplayObject>
class DisplayPath {
  public:
    explicit DisplayPath(std::string path) : _path(std::move(path)) {}

    /// The part under `root` as a T, or null when the path leads nowhere or to another kind of object.
    std::shared_ptr<T> get(const DisplayObjectContainer& root) const {
        if (!_trail.holds(root)) {
            _part = castTo<T>(_trail.follow(root, _path));
        }
        return _part.lock();
    }

  private:
    std::string _path;
    mutable PathTrail _trail;
    /// What the trail found, as a T, so that the kind is checked once for each look-up.
    mutable std::weak_ptr<T> _part;
};

}  // namespace platform
