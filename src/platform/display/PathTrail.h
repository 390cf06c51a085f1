#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

class DisplayObject;
class DisplayObjectContainer;

/// The way a dotted path of names ("heightBar.fuel.fuelArrow") led down from a container: each
/// container it passed, with the stamp of its children then, and what it found at the end.
///
/// While the first container still has the same children it still holds the second, and so on down;
/// so while every stamp holds, the path leads where it led, and a caller that asks the same path again
/// and again can skip the search until something on the way changes.
class PathTrail {
  public:
    /// Looks the path up from `root`, noting the way; null when it leads nowhere.
    std::shared_ptr<DisplayObject> follow(const DisplayObjectContainer& root, std::string_view path);
    /// Whether the path followed last from `root` would still lead to the same place.
    bool holds(const DisplayObjectContainer& root) const;
    /// What the path led to, or null when it led nowhere or the object has gone since.
    std::shared_ptr<DisplayObject> found() const { return _found.lock(); }

  private:
    /// Paths through more containers than this are looked up every time.
    static constexpr std::size_t kMostHops = 8;
    struct Hop {
        const DisplayObjectContainer* container = nullptr;
        std::uint64_t stamp = 0;
    };

    std::array<Hop, kMostHops> _hops;
    /// 0 while there is no way to trust: nothing followed yet, or a path too deep to note.
    std::size_t _hopCount = 0;
    std::weak_ptr<DisplayObject> _found;
};

}  // namespace platform
