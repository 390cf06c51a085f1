#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/core/Run.h"
#include "platform/display/RenderContext.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/TouchEvent.h"

namespace platform {

namespace {

/// The run's stage; the stage clears it when it goes.
struct CurrentStage {
    Stage* stage = nullptr;
};

/// The finger standing for the mouse when no button is held.
constexpr int kHoverFinger = -1;

using Chain = std::vector<std::shared_ptr<DisplayObject>>;

/// The object and its ancestors, innermost first.
Chain chainOf(const std::shared_ptr<DisplayObject>& object) {
    Chain chain;
    for (auto at = object; at; at = at->parentShared()) {
        chain.push_back(at);
    }
    return chain;
}

bool inChain(const Chain& chain, const DisplayObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const auto& each) { return each.get() == object; });
}

void send(const std::shared_ptr<DisplayObject>& target, std::string_view type, bool bubbles, int finger,
          bool primary, Point scene) {
    TouchEvent event(type, bubbles, finger, primary, scene, target->globalToLocal(scene));
    target->dispatchEvent(event);
}

/// A touch type, and for the primary finger its mouse type too.
void sendBoth(const std::shared_ptr<DisplayObject>& target, std::string_view touchType,
              std::string_view mouseType, bool bubbles, int finger, bool primary, Point scene) {
    if (finger != kHoverFinger) {
        send(target, touchType, bubbles, finger, primary, scene);
    }
    if (primary) {
        send(target, mouseType, bubbles, finger, primary, scene);
    }
}

/// The children of the containers being stepped, each container's after its parent's, as they stood
/// when the container's turn began. A container steps its own share by index and gives the room back
/// when done, so one list serves the whole walk. The list holds no share of them: most rest, and are
/// passed by without their ownership being touched; the child being stepped is held for its step.
using Pending = std::vector<DisplayObject*>;

/// Whether `child`, one of `container`'s children when its turn began, still is one. While the
/// container's children are unchanged it is; after a step changed them, it is looked for among them.
bool stillAChild(const DisplayObjectContainer& container, std::uint64_t stamp, const DisplayObject* child) {
    if (container.childrenStamp() == stamp) {
        return true;
    }
    const auto& now = container.children();
    return std::any_of(now.begin(), now.end(), [&](const auto& c) { return c.get() == child; });
}

void stepTree(DisplayObject& object, const Stage& stage, std::uint64_t seen, Pending& pending);

/// Steps the children of `container` as they are now: a step may add or remove some, and those it adds
/// wait for the next frame. Gives whether every child rests, false when the container left the display
/// on the way.
bool stepChildren(const DisplayObjectContainer& container, const Stage& stage, std::uint64_t seen,
                  Pending& pending) {
    const auto& children = container.children();
    if (children.empty()) {
        return true;
    }
    if (stage.detachments() != seen && container.stage() != &stage) {
        return false;  // the container's own step took it off the display
    }
    // Nothing runs before the first child that does not rest, so the resting ones before it are passed
    // by where they stand; the list keeps the rest.
    std::size_t next = 0;
    while (next < children.size() && children[next]->restsInStep()) {
        ++next;
    }
    if (next == children.size()) {
        return true;
    }
    const std::size_t first = pending.size();
    for (; next < children.size(); ++next) {
        pending.push_back(children[next].get());
    }
    const std::size_t end = pending.size();
    const std::uint64_t stamp = container.childrenStamp();
    bool rests = true;
    for (std::size_t i = first; i < end; ++i) {
        // Deeper steps may grow the list and move its entries, but not what they point to. A child that
        // an earlier step took away is passed by, and may be gone: it is looked at only while it is ours.
        DisplayObject* child = pending[i];
        if (!stillAChild(container, stamp, child)) {
            continue;
        }
        // Checked before the child's step: the container itself may have left the display.
        const std::uint64_t now = stage.detachments();
        if (now != seen && container.stage() != &stage) {
            rests = false;
            break;
        }
        seen = now;
        if (!child->restsInStep()) {
            // Its own step may take it away: it lives until the step and its reckoning are done.
            const std::shared_ptr<DisplayObject> held(child->shared_from_this(), child);
            stepTree(*child, stage, seen, pending);
            rests = rests && child->restsInStep();
        }
    }
    pending.resize(first);
    return rests;
}

/// Parents before children; children made by a parent's step are stepped in the same frame. The object
/// is on the display when `seen` is the stage's count of detachments; a step that takes anything off the
/// display moves the count, and only then is the way up to the stage walked again. A subtree in which
/// nothing wants steps is marked as resting and passed by until something in it wakes.
void stepTree(DisplayObject& object, const Stage& stage, std::uint64_t seen, Pending& pending) {
    if (object.restsInStep() || (stage.detachments() != seen && object.stage() != &stage)) {
        return;
    }
    object.stepFrame();
    const auto* container = object.asContainer();
    bool rests = !object.wantsSteps();
    if (container == nullptr) {
        object.setRestsInStep(rests);
        return;
    }
    const bool childrenRest = stepChildren(*container, stage, seen, pending);
    rests = rests && childrenRest;
    // A step may have added a child, or woken one already passed, which the loop did not see.
    for (std::size_t i = 0; rests && i < container->children().size(); ++i) {
        rests = container->children()[i]->restsInStep();
    }
    object.setRestsInStep(rests);
}

}  // namespace

Stage::Stage() {
    if (Run::exists()) {
        Run::current().single<CurrentStage>().stage = this;
    }
}

Stage::~Stage() {
    if (Run::exists()) {
        if (auto* slot = Run::current().find<CurrentStage>(); slot && slot->stage == this) {
            slot->stage = nullptr;
        }
    }
}

std::shared_ptr<Stage> Stage::current() {
    if (!Run::exists()) {
        return nullptr;
    }
    const auto* slot = Run::current().find<CurrentStage>();
    if (slot == nullptr || slot->stage == nullptr) {
        return nullptr;
    }
    return std::static_pointer_cast<Stage>(slot->stage->weak_from_this().lock());
}

void Stage::setScreenSize(int width, int height) {
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

Point Stage::sceneToScreen(Point scene) const {
    return {scene.x * _screenWidth / kSceneWidth, scene.y * _screenHeight / kSceneHeight};
}

Point Stage::screenToScene(Point screen) const {
    return {screen.x * kSceneWidth / _screenWidth, screen.y * kSceneHeight / _screenHeight};
}

void Stage::track(Finger& finger, int id, const std::shared_ptr<DisplayObject>& target) {
    const auto was = finger.over.lock();
    if (was == target) {
        return;
    }
    finger.over = target;
    const Chain left = was ? chainOf(was) : Chain{};
    const Chain entered = target ? chainOf(target) : Chain{};
    if (was) {
        sendBoth(was, TouchEvent::TOUCH_OUT, TouchEvent::MOUSE_OUT, true, id, finger.primary, finger.scene);
        for (const auto& each : left) {
            if (!inChain(entered, each.get())) {
                sendBoth(each, TouchEvent::TOUCH_ROLL_OUT, TouchEvent::ROLL_OUT, false, id, finger.primary,
                         finger.scene);
            }
        }
    }
    if (target) {
        sendBoth(target, TouchEvent::TOUCH_OVER, TouchEvent::MOUSE_OVER, true, id, finger.primary,
                 finger.scene);
        for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
            if (!inChain(left, it->get())) {
                sendBoth(*it, TouchEvent::TOUCH_ROLL_OVER, TouchEvent::ROLL_OVER, false, id, finger.primary,
                         finger.scene);
            }
        }
    }
}

std::shared_ptr<DisplayObject> Stage::targetAt(Point scene) {
    auto hit = hitTarget(scene);
    return hit ? hit : self();
}

void Stage::fingerDown(int id, double screenX, double screenY) {
    const bool anyPrimary = std::any_of(_fingers.begin(), _fingers.end(), [](const auto& each) {
        return each.first != kHoverFinger && each.second.primary;
    });
    // The mouse pressed: its hover becomes this finger, so what it is on hears no second over.
    std::weak_ptr<DisplayObject> hovered;
    if (const auto hover = _fingers.find(kHoverFinger); hover != _fingers.end() && !anyPrimary) {
        hovered = hover->second.over;
        _fingers.erase(hover);
    }
    Finger& finger = _fingers[id];
    finger.over = hovered;
    finger.primary = !anyPrimary;
    finger.down = true;
    finger.scene = screenToScene({screenX, screenY});
    const auto target = targetAt(finger.scene);
    const Point scene = finger.scene;
    const bool primary = finger.primary;
    finger.pressed = target;
    track(finger, id, target);
    sendBoth(target, TouchEvent::TOUCH_BEGIN, TouchEvent::MOUSE_DOWN, true, id, primary, scene);
}

void Stage::fingerMove(int id, double screenX, double screenY) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end() || !found->second.down) {
        return;
    }
    found->second.scene = screenToScene({screenX, screenY});
    const Point scene = found->second.scene;
    const bool primary = found->second.primary;
    const auto target = targetAt(scene);
    track(found->second, id, target);
    sendBoth(target, TouchEvent::TOUCH_MOVE, TouchEvent::MOUSE_MOVE, true, id, primary, scene);
    const auto it = _fingers.find(id);
    if (it == _fingers.end()) {
        return;
    }
    if (const auto pressed = it->second.pressed.lock()) {
        pressed->fingerDragged(id, scene);
    }
}

void Stage::fingerUp(int id, double screenX, double screenY) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end() || !found->second.down) {
        return;
    }
    found->second.scene = screenToScene({screenX, screenY});
    const Point scene = found->second.scene;
    const bool primary = found->second.primary;
    const auto pressed = found->second.pressed.lock();
    const auto target = targetAt(scene);
    track(found->second, id, target);
    sendBoth(target, TouchEvent::TOUCH_END, TouchEvent::MOUSE_UP, true, id, primary, scene);
    if (pressed) {
        pressed->fingerReleased(id, scene);
    }
    if (pressed == target && target->stage() == this) {
        // Unlike the other mouse types, the click comes from every finger: a finger held on one button
        // must not keep the others from being tapped.
        send(target, TouchEvent::TOUCH_TAP, true, id, primary, scene);
        send(target, TouchEvent::CLICK, true, id, primary, scene);
    }
    liftFinger(id);
}

void Stage::fingerCancel(int id) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) {
        return;
    }
    if (const auto pressed = found->second.pressed.lock()) {
        pressed->fingerReleased(id, found->second.scene);
    }
    liftFinger(id);
}

void Stage::liftFinger(int id) {
    // A lifted finger is on nothing any more: what it was on hears it leave.
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) {
        return;
    }
    track(found->second, id, nullptr);
    _fingers.erase(id);
}

void Stage::hover(double screenX, double screenY) {
    Finger& finger = _fingers[kHoverFinger];
    finger.primary = true;
    finger.scene = screenToScene({screenX, screenY});
    track(finger, kHoverFinger, targetAt(finger.scene));
}

bool Stage::keyDown(Key key, int keyCode) {
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, key, keyCode);
    return dispatchEvent(event);
}

bool Stage::keyUp(Key key, int keyCode) {
    KeyboardEvent event(KeyboardEvent::KEY_UP, key, keyCode);
    return dispatchEvent(event);
}

void Stage::focusIn() {
    Event event(Event::ACTIVATE);
    broadcast(event);
}

void Stage::focusOut() {
    Event event(Event::DEACTIVATE);
    broadcast(event);
}

void Stage::advance() {
    stepClips();
    broadcastEnterFrame();
    broadcastFrameEnd();
}

void Stage::stepClips() {
    // The list of the last walk, kept for its room; a walk begun inside this one starts its own.
    Pending pending = std::move(_walk);
    pending.clear();
    stepChildren(*this, *this, _detachments, pending);
    _walk = std::move(pending);
}

void Stage::broadcastEnterFrame() {
    Event event(Event::ENTER_FRAME);
    broadcast(event);
}

void Stage::broadcastFrameEnd() {
    Event event(Event::FRAME_END);
    broadcast(event);
}

void Stage::render(RenderDevice& device) {
    setScreenSize(device.screenWidth(), device.screenHeight());
    const Matrix toScreen{_screenWidth / kSceneWidth, 0.0, 0.0, _screenHeight / kSceneHeight, 0.0, 0.0};
    if (_context && _context->quality() != _quality) {
        device.invalidate();
    }
    _context = std::make_unique<RenderContext>(device, toScreen, _quality, &_shelf);
    DisplayObject::render(*_context);
    _shelf.endFrame();
}

}  // namespace platform
