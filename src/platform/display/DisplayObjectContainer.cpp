#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/display/PathTrail.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
/// The last stamp given to a container's children; each is given once in the program's life.
std::uint64_t lastChildrenStamp = 0;

bool childrenRest(const DisplayObject& object) {
    const auto* container = object.asContainer();
    return container == nullptr || std::all_of(container->children().begin(), container->children().end(),
                                               [](const auto& child) { return child->restsInStep(); });
}

/// The object and everything below it, parents first, held for a walk that may change the tree.
void collect(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(object);
    if (const auto* container = object->asContainer()) {
        for (const auto& child : container->children()) {
            collect(child, out);
        }
    }
}

void tellSubtree(const std::shared_ptr<DisplayObject>& object, std::string_view type) {
    // One list serves every call: a listener's change to the display tells its own subtree after the
    // end of this call's share and gives the room back, as the frame's step walk does.
    thread_local std::vector<std::shared_ptr<DisplayObject>> all;
    const std::size_t first = all.size();
    collect(object, all);
    const std::size_t end = all.size();
    struct GiveBack {
        std::size_t first;
        ~GiveBack() { all.resize(first); }
    } giveBack{first};
    Event event(type);
    for (std::size_t i = first; i < end; ++i) {
        const std::shared_ptr<DisplayObject> each = all[i];  // a deeper call may move the list
        event.rewind();
        each->dispatchEvent(event);
    }
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() : _childrenStamp(++lastChildrenStamp) {}

DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : _children) {
        child->setParent(nullptr);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), _children.size());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  std::size_t index) {
    if (!child || child.get() == this) {
        return nullptr;
    }
    if (const auto* nested = child->asContainer(); nested != nullptr && nested->contains(*this)) {
        return nullptr;
    }
    if (child->parent() == this) {
        setChildIndex(*child, index);
        return child;
    }
    child->removeFromParent();
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->setParent(this);
    noteChildrenChanged(this);
    if (!child->wantsSteps() && childrenRest(*child)) {
        // A picture, a text, or a group of resting ones (a smoke puff's holder): nothing to step until
        // something in it wakes.
        child->setRestsInStep(true);
    } else if (!child->restsInStep()) {
        wakeSteps();
    }
    childrenChanged();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    if (child->parent() == this && stage() != nullptr) {
        tellSubtree(child, Event::ADDED_TO_STAGE);
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject& child) {
    const int index = getChildIndex(child);
    if (index < 0) {
        return nullptr;
    }
    std::shared_ptr<DisplayObject> held = _children[static_cast<std::size_t>(index)];
    detach(static_cast<std::size_t>(index));
    return held;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= _children.size()) {
        return nullptr;
    }
    std::shared_ptr<DisplayObject> held = _children[index];
    detach(index);
    return held;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildByName(std::string_view name) {
    if (auto found = getChildByName(name)) {
        return removeChild(*found);
    }
    return nullptr;
}

void DisplayObjectContainer::removeChildren() {
    while (!_children.empty()) {
        detach(_children.size() - 1);
    }
}

void DisplayObjectContainer::detach(std::size_t index) {
    const std::shared_ptr<DisplayObject> child = _children[index];
    // Listeners hear of the removal while the child is still in place; they may take it out themselves.
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->parent() == this && stage() != nullptr) {
        tellSubtree(child, Event::REMOVED_FROM_STAGE);
    }
    const int now = getChildIndex(*child);
    if (now < 0) {
        return;
    }
    if (Stage* on = stage()) {
        on->noteDetached();
    }
    _children.erase(_children.begin() + now);
    child->setParent(nullptr);
    noteChildrenChanged(this);
    childrenChanged();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(std::size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

/// The windows look their parts up by path many times a frame, while the containers on those paths
/// seldom change; so a container remembers where each path led, and through which containers as they
/// were then. While the first of them is unchanged, it still holds the second, and so on down, so the
/// check needs no walk and no look-up by name.
struct DisplayObjectContainer::PathMemory {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
    };
    /// Past this many paths the memory starts again, in case a caller makes names without end.
    static constexpr std::size_t kMostPaths = 256;
    std::unordered_map<std::string, PathTrail, Hash, std::equal_to<>> paths;
};

std::shared_ptr<DisplayObject> DisplayObjectContainer::findPath(std::string_view path) const {
    if (!_paths) {
        _paths = std::make_unique<PathMemory>();
    }
    auto known = _paths->paths.find(path);
    if (known != _paths->paths.end() && known->second.holds(*this)) {
        return known->second.found();
    }
    if (known == _paths->paths.end()) {
        if (_paths->paths.size() >= PathMemory::kMostPaths) {
            _paths->paths.clear();
        }
        known = _paths->paths.emplace(std::string(path), PathTrail{}).first;
    }
    return known->second.follow(*this, path);
}

void DisplayObjectContainer::noteChildrenChanged(DisplayObjectContainer* from) {
    if (from != nullptr) {
        from->_childrenStamp = ++lastChildrenStamp;
    }
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, std::size_t index) {
    const int from = getChildIndex(child);
    if (from < 0) {
        return;
    }
    auto held = _children[static_cast<std::size_t>(from)];
    _children.erase(_children.begin() + from);
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(held));
    noteChildrenChanged(this);
}

void DisplayObjectContainer::swapChildren(const DisplayObject& a, const DisplayObject& b) {
    const int ia = getChildIndex(a);
    const int ib = getChildIndex(b);
    if (ia >= 0 && ib >= 0) {
        std::swap(_children[static_cast<std::size_t>(ia)], _children[static_cast<std::size_t>(ib)]);
        noteChildrenChanged(this);
    }
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    for (const DisplayObject* up = &object; up != nullptr; up = up->parent()) {
        if (up == this) {
            return true;
        }
    }
    return false;
}

Rect DisplayObjectContainer::localBounds() const {
    Rect bounds = contentBounds();
    for (const auto& child : _children) {
        bounds = bounds.united(child->matrix().applyBounds(child->localBounds()));
    }
    return bounds;
}

bool DisplayObjectContainer::hitsContent(Point local) const {
    if (DisplayObject::hitsContent(local)) {
        return true;
    }
    return std::any_of(_children.begin(), _children.end(), [local](const auto& child) {
        return child->hitTestLocal(child->matrix().inverted().apply(local));
    });
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTarget(Point local) {
    if (!visible()) {
        return nullptr;
    }
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const auto& child = *it;
        auto hit = child->hitTarget(child->matrix().inverted().apply(local));
        if (!hit) {
            continue;
        }
        const bool takesIt = hit->receivesTaps() && hit->mouseEnabled();
        if (takesIt && _mouseChildren) {
            return hit;
        }
        if (mouseEnabled()) {
            return self();
        }
        // A container that ignores taps lets them through to what lies below.
    }
    if (mouseEnabled() && DisplayObject::hitsContent(local)) {
        return self();
    }
    return nullptr;
}

void DisplayObjectContainer::drawChildren(RenderContext& context) const {
    for (const auto& child : _children) {
        child->render(context);
    }
}

}  // namespace platform
