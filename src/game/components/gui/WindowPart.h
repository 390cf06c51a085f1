#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Casts.h"
#include "platform/display/DisplayObjectContainer.h"

namespace velmorra {

/// A part of a window by its dotted path of names ("heightBar.fuel.fuel.fuelArrow"), for a display that
/// sets it every tick: `root.descendant<T>(path)` without the search while nothing on the way changed.
///
/// The part is kept with the containers the path went through, each with the stamp of its children
/// then. While the first of them still has the same children it still holds the second, and so on down;
/// so while every stamp holds, the path leads where it led, and any change on the way looks it up again.
template <class T = platform::DisplayObject>
class WindowPart {
  public:
    explicit WindowPart(std::string path) : _path(std::move(path)) {}

    /// The part under `root` as a T, or null when the path leads nowhere or to another kind of object.
    std::shared_ptr<T> get(const platform::DisplayObjectContainer& root) const {
        if (!holds(root)) {
            find(root);
        }
        return _part.lock();
    }

  private:
    struct Hop {
        const platform::DisplayObjectContainer* container;
        std::uint64_t stamp;
    };

    bool holds(const platform::DisplayObjectContainer& root) const {
        if (_hops.empty() || _hops.front().container != &root) {
            return false;
        }
        for (const Hop& hop : _hops) {
            if (hop.container->childrenStamp() != hop.stamp) {
                return false;
            }
        }
        return true;
    }

    void find(const platform::DisplayObjectContainer& root) const {
        _hops.clear();
        const platform::DisplayObjectContainer* here = &root;
        std::string_view rest = _path;
        std::shared_ptr<platform::DisplayObject> found;
        while (here != nullptr) {
            _hops.push_back({here, here->childrenStamp()});
            const auto dot = rest.find('.');
            found = here->getChildByName(rest.substr(0, dot));
            if (!found || dot == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(dot + 1);
            here = found->asContainer();
            if (here == nullptr) {
                found = nullptr;
            }
        }
        _part = platform::castTo<T>(found);
    }

    std::string _path;
    mutable std::vector<Hop> _hops;
    mutable std::weak_ptr<T> _part;
};

}  // namespace velmorra
