#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Casts.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// A display object that holds others, drawn in index order (index 0 at the bottom).
///
/// Lifetimes: the container owns its children. Putting a child in takes it out of its former parent.
/// Children may be added, removed or reordered while events are dispatched or frames stepped; the walk
/// in progress works on a snapshot. Look-ups by name give the first child of that name, or null.
class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    const DisplayObjectContainer* asContainer() const override { return this; }

    /// Puts `child` on top; returns it. Adding a child that is already here moves it to the top.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    /// Puts `child` at `index` (clamped to 0..numChildren).
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Takes `child` out; returns it, or null when it was not a child of this container.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    std::shared_ptr<DisplayObject> removeChildByName(std::string_view name);
    void removeChildren();

    std::size_t numChildren() const { return _children.size(); }
    /// The child at `index`, or null past the end.
    std::shared_ptr<DisplayObject> getChildAt(std::size_t index) const;
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    /// The child of that name as a given kind, or null when missing or of another kind.
    template <class T>
    std::shared_ptr<T> child(std::string_view name) const {
        return castTo<T>(getChildByName(name));
    }
    /// A descendant by a dotted path of names ("heightBar.altitude"), as a given kind, or null.
    template <class T = DisplayObject>
    std::shared_ptr<T> descendant(std::string_view path) const {
        return castTo<T>(findPath(path));
    }
    /// The index of `child`, or -1.
    int getChildIndex(const DisplayObject& child) const;
    /// Moves `child` to `index` (clamped); nothing when it is not a child.
    void setChildIndex(const DisplayObject& child, std::size_t index);
    void swapChildren(const DisplayObject& a, const DisplayObject& b);
    /// True for this container itself and for anything below it.
    bool contains(const DisplayObject& object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    /// A number that changes whenever a child is added, removed, moved or renamed, and that no other
    /// container ever has: whoever kept it knows, while it holds, that the same children stand here.
    std::uint64_t childrenStamp() const { return _childrenStamp; }

    /// Whether taps may land on the children; when off, taps on them land on this container.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

    Rect localBounds() const override;
    std::shared_ptr<DisplayObject> hitTarget(Point local) override;
    bool receivesTaps() const override { return true; }

  protected:
    bool hitsContent(Point local) const override;
    void drawChildren(RenderContext& context) const override;
    /// Called after a child joined or left, for containers that keep track of their children.
    virtual void childrenChanged() {}

  private:
    friend class DisplayObject;
    struct PathMemory;

    std::shared_ptr<DisplayObject> findPath(std::string_view path) const;
    void detach(std::size_t index);
    /// `from` gained, lost, moved or renamed a child, so that a path through it may lead elsewhere now.
    static void noteChildrenChanged(DisplayObjectContainer* from);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
    /// Changes whenever the names or the order of the children do; no two containers ever share one.
    std::uint64_t _childrenStamp;
    /// Paths looked up here, with what they led to; made at the first look-up.
    mutable std::unique_ptr<PathMemory> _paths;
};

}  // namespace platform
