#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;
class DisplayObjectContainer;

/// Display objects bound for one container but held back, each with its place there: its index among
/// the container's children and the other waiting objects, as if all of them were already in. Every
/// change of the children that a place depends on must be told here as it happens.
class WaitingObjects {
  public:
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    bool holds(const DisplayObject& object) const;

    /// `object` waits at `index`; those from `index` on move up one.
    void add(std::shared_ptr<DisplayObject> object, std::size_t index);
    /// Forgets `object`, and those after it move down one; false when it was not waiting.
    bool drop(const DisplayObject& object);
    /// The container's child at `childIndex` is about to leave it: those after it move down one.
    void childLeaving(std::size_t childIndex);
    /// Puts every waiting object into `container` at its place, save one that found a parent meanwhile,
    /// and forgets them all.
    void putInto(DisplayObjectContainer& container);

  private:
    struct Entry {
        std::shared_ptr<DisplayObject> object;
        std::size_t index;
    };
    /// By index, each unique.
    std::vector<Entry> _entries;
};

}  // namespace platform
