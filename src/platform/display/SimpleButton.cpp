/*
 * Derives a button's look from two sets of finger ids, those over it and those pressed on it,
 * rather than storing a state. Touch events and releases change the sets; drawing, bounds and
 * frame steps ask currentLook afresh, so a change shows at the next call. Disabling empties both
 * sets.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/RenderContext.h"
#include "platform/display/TouchEvent.h"

namespace platform {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit)
    : _up(std::move(up)), _over(std::move(over)), _down(std::move(down)), _hit(std::move(hit)) {}

SimpleButton::~SimpleButton() = default;

SimpleButton::State SimpleButton::state() const {
    if (!_enabled) {
        return State::Up;
    }
    // The same finger must be in both sets: with finger 1 pressed but slid off and finger 2 over,
    // this gives Over, not Down.
    for (const int finger : _fingersPressing) {
        if (_fingersOver.contains(finger)) {
            return State::Down;
        }
    }
    return _fingersOver.empty() ? State::Up : State::Over;
}

const std::shared_ptr<DisplayObject>& SimpleButton::currentLook() const {
    switch (state()) {
        case State::Down:
            return _down ? _down : _up;
        case State::Over:
            return _over ? _over : _up;
        case State::Up:
            break;
    }
    return _up;
}

void SimpleButton::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        // Touch-outs are ignored while disabled, so ids kept here could outlast their fingers.
        _fingersOver.clear();
        _fingersPressing.clear();
    }
}

void SimpleButton::stepFrame() {
    if (const auto& look = currentLook()) {
        look->stepFrame();
    }
}

const DisplayObject* SimpleButton::hitLook() const {
    return _hit ? _hit.get() : currentLook().get();
}

Rect SimpleButton::contentBounds() const {
    const auto& look = currentLook();
    return look ? look->matrix().applyBounds(look->localBounds()) : Rect{};
}

bool SimpleButton::hitsContent(Point local) const {
    const DisplayObject* look = hitLook();
    // The point is taken back through the look's own matrix: for a look merely shifted to x 10,
    // local x 15 is tested at 5.
    return look != nullptr && look->hitTestLocal(look->matrix().inverted().apply(local));
}

void SimpleButton::drawContent(RenderContext& context) const {
    if (const auto& look = currentLook()) {
        look->render(context);
    }
}

void SimpleButton::handleEvent(Event& event) {
    const auto* touch = dynamic_cast<const TouchEvent*>(&event);
    if (touch == nullptr || !_enabled || event.target() != this) {
        return;
    }
    const int finger = touch->touchPointId();
    if (event.type() == TouchEvent::TOUCH_OVER) {
        _fingersOver.insert(finger);
    } else if (event.type() == TouchEvent::TOUCH_OUT) {
        _fingersOver.erase(finger);
    } else if (event.type() == TouchEvent::TOUCH_BEGIN) {
        // A mouse press inherits its hover's target in Stage, so no touch-over comes first;
        // without this insert the button would not show down.
        _fingersOver.insert(finger);
        _fingersPressing.insert(finger);
    }
}

void SimpleButton::fingerReleased(int finger, Point /*scene*/) {
    // The finger stays in the over set until the touch-out that Stage sends on lifting.
    _fingersPressing.erase(finger);
}

}  // namespace platform
