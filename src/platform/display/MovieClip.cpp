#include "platform/display/MovieClip.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/display/ChildKeys.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Slider.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {

/// More go-tos than this from one frame's scripts is a loop in the art; the rest are dropped.
constexpr int kMaxJumpsPerEntry = 64;
/// A span of frames with none in it.
constexpr std::pair<int, int> kNoFrames{1, 0};

}  // namespace

struct MovieClip::Slot {
    /// No key's pose is held.
    static constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);

    const ChildDefinition* definition = nullptr;
    std::shared_ptr<DisplayObject> object;
    bool placed = false;
    ChildPose applied;
    /// The key in force when the slot was last placed, where the search for the next starts.
    std::size_t key = 0;
    /// The key whose own pose is the one applied, while no tween has moved the child since.
    std::size_t heldKey = kNoKey;
    /// The frames on which the art holds the child as `heldKey` put it; empty while it holds none.
    int stillFrom = kNoFrames.first;
    int stillTo = kNoFrames.second;

    /// Notes key k as the one in force, and whether its own pose is held, on the frames `still` (empty
    /// when not).
    void keyInForce(std::size_t k, bool held, std::pair<int, int> still) {
        key = k;
        heldKey = held ? k : kNoKey;
        std::tie(stillFrom, stillTo) = still;
    }

    /// Puts the child in `pose` unless that is the one last applied: code may move a child the art
    /// leaves still.
    void apply(const ChildPose& pose) {
        if (!placed || !(pose == applied)) {
            put(pose);
        }
    }

    /// Puts the child in `pose`, another than the one last applied.
    void put(const ChildPose& pose) {
        DisplayObject& child = *object;
        child.setPosition(pose.x, pose.y);
        child.setScaleX(pose.scaleX);
        child.setScaleY(pose.scaleY);
        child.setRotation(pose.rotation);
        child.setAlpha(pose.alpha);
        child.setColorTransform(pose.tint);
        if (pose.text != nullptr && (!placed || applied.text == nullptr || *pose.text != *applied.text)) {
            // The same field shows the next frame's text: a counter's digit keeps its object.
            if (auto* text = dynamic_cast<TextField*>(&child)) {
                text->setText(*pose.text);
            }
        }
        applied = pose;
        placed = true;
    }
};

MovieClip::MovieClip() = default;

MovieClip::MovieClip(std::shared_ptr<const ClipDefinition> definition, SymbolFactory symbols)
    : _definition(std::move(definition)), _symbols(std::move(symbols)) {
    if (_definition) {
        _slots.resize(_definition->children.size());
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            _slots[i].definition = &_definition->children[i];
        }
    }
    layOut();
}

MovieClip::~MovieClip() = default;

int MovieClip::clampFrame(int frame) const {
    return std::clamp(frame, 1, totalFrames());
}

std::string MovieClip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    if (_definition) {
        for (const auto& [label, frame] : _definition->labels) {
            if (frame <= _frame && frame > bestFrame) {
                best = label;
                bestFrame = frame;
            }
        }
    }
    return best;
}

std::string MovieClip::currentFrameLabel() const {
    if (_definition) {
        for (const auto& [label, frame] : _definition->labels) {
            if (frame == _frame) {
                return label;
            }
        }
    }
    return {};
}

int MovieClip::frameOfLabel(std::string_view label) const {
    return _definition ? _definition->frameOfLabel(label).value_or(0) : 0;
}

void MovieClip::play() {
    _playing = true;
    wakeSteps();
}

void MovieClip::gotoAndPlay(int frame) {
    play();
    moveTo(clampFrame(frame));
}

void MovieClip::gotoAndStop(int frame) {
    _playing = false;
    moveTo(clampFrame(frame));
}

bool MovieClip::gotoAndPlay(std::string_view label) {
    const int frame = frameOfLabel(label);
    if (frame > 0) {
        gotoAndPlay(frame);
    }
    return frame > 0;
}

bool MovieClip::gotoAndStop(std::string_view label) {
    const int frame = frameOfLabel(label);
    if (frame > 0) {
        gotoAndStop(frame);
    }
    return frame > 0;
}

void MovieClip::nextFrame() {
    gotoAndStop(_frame + 1);
}

void MovieClip::prevFrame() {
    gotoAndStop(_frame - 1);
}

void MovieClip::removeFrameScripts(const void* owner) {
    for (auto& [frame, scripts] : _scripts) {
        scripts.removeOwner(owner);
    }
}

void MovieClip::stepFrame() {
    if (_pendingScript == 0 && _playing && totalFrames() > 1) {
        _frame = _frame >= totalFrames() ? 1 : _frame + 1;
        layOutStep();
        _pendingScript = _frame;
    }
    enterFrame();
}

void MovieClip::moveTo(int frame) {
    if (frame == _frame && _pendingScript != frame) {
        return;
    }
    _frame = frame;
    layOut();
    _pendingScript = frame;
    enterFrame();
}

void MovieClip::enterFrame() {
    if (_inScript || _pendingScript == 0) {
        // No frame to run; or the script running now returns first, and the loop below then runs the
        // new frame's.
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    for (int jumps = 0; _pendingScript != 0 && jumps < kMaxJumpsPerEntry; ++jumps) {
        const int frame = _pendingScript;
        _pendingScript = 0;
        _inScript = true;
        runActions(frame);
        _inScript = false;
    }
    _pendingScript = 0;
}

void MovieClip::runActions(int frame) {
    if (_definition) {
        if (const auto found = _definition->actions.find(frame); found != _definition->actions.end()) {
            for (const FrameAction& action : found->second) {
                runAction(action);
            }
        }
    }
    frameEntered(frame);
    if (const auto found = _scripts.find(frame); found != _scripts.end()) {
        found->second.emit();
    }
}

void MovieClip::runAction(const FrameAction& action) {
    auto target = [&] { return action.label.empty() ? action.frame : frameOfLabel(action.label); };
    switch (action.kind) {
        case FrameAction::Kind::Stop:
            stop();
            break;
        case FrameAction::Kind::Play:
            play();
            break;
        case FrameAction::Kind::GotoAndPlay:
            if (const int frame = target(); frame > 0) {
                gotoAndPlay(frame);
            }
            break;
        case FrameAction::Kind::GotoAndStop:
            if (const int frame = target(); frame > 0) {
                gotoAndStop(frame);
            }
            break;
        case FrameAction::Kind::Complete: {
            Event complete(Event::COMPLETE);
            dispatchEvent(complete);
            break;
        }
        case FrameAction::Kind::RemoveSelf:
            removeFromParent();
            break;
        case FrameAction::Kind::Script:
            runScript(action.script);
            break;
        case FrameAction::Kind::ShowChild:
            setChildVisible(action.child, true);
            break;
        case FrameAction::Kind::HideChild:
            setChildVisible(action.child, false);
            break;
    }
}

void MovieClip::setChildVisible(std::string_view name, bool visible) {
    if (const auto child = getChildByName(name)) {
        child->setVisible(visible);
    }
}

void MovieClip::startOn(std::string_view frame, bool playing) {
    int number = frameOfLabel(frame);
    if (number == 0) {
        const auto [end, error] = std::from_chars(frame.data(), frame.data() + frame.size(), number);
        if (error != std::errc() || end != frame.data() + frame.size()) {
            return;
        }
    }
    _playing = playing;
    if (clampFrame(number) != _frame) {
        _frame = clampFrame(number);
        layOut();
    }
    _pendingScript = _frame;
    wakeSteps();
}

void MovieClip::layOut() {
    if (!_definition) {
        return;
    }
    _placedOn = 0;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        placeSlot(i);
    }
    _placedOn = _frame;
}

void MovieClip::layOutStep() {
    // One frame on from where every child was placed: only what the step changes needs doing. A step
    // begun inside a layout, or without steps made for the definition, places every child.
    if (!_definition || _definition->steps.frames() != totalFrames() ||
        _placedOn != _definition->steps.frameBefore(_frame)) {
        layOut();
        return;
    }
    _placedOn = 0;
    for (const ClipChange& change : _definition->steps.onto(_frame)) {
        if (_placedOn != 0) {
            break;  // a listener of a child that came or went laid the clip out anew
        }
        Slot& slot = _slots[change.child];
        if (change.moves && slot.placed && slot.object) {
            // Standing on the frame before, the child shows that frame's pose, which this one's is not.
            slot.keyInForce(change.key, change.held, change.still);
            slot.put(change.pose);
        } else {
            placeSlot(change.child);
        }
    }
    _placedOn = _frame;
}

void MovieClip::placeSlot(std::size_t index) {
    Slot& slot = _slots[index];
    if (slot.placed && slot.object && _frame >= slot.stillFrom && _frame <= slot.stillTo) {
        return;  // a frame on which the art holds the child as it stands
    }
    const ChildDefinition& child = *slot.definition;
    if (!_definition->livesOn(child, _frame)) {
        if (slot.object) {
            const auto leaving = std::move(slot.object);
            slot.object = nullptr;
            if (leaving->parent() == this) {
                removeChild(*leaving);
            }
        }
        return;
    }
    if (!slot.object) {
        slot.object = makeChild(child);
        slot.placed = false;
        // Above the nearest placed child below it in the art's order, so the art's depths hold.
        std::size_t depth = 0;
        for (std::size_t below = index; below-- > 0;) {
            if (_slots[below].object && _slots[below].object->parent() == this) {
                depth = static_cast<std::size_t>(getChildIndex(*_slots[below].object)) + 1;
                break;
            }
        }
        addChildAt(slot.object, depth);
        if (!slot.object) {
            return;  // a listener of the addition laid the clip out again
        }
    }
    const std::vector<ChildKey>& keys = child.keys;
    const std::size_t k = keys.empty() ? 0 : child_keys::keyAt(keys, _frame, slot.key);
    const bool held = keys.empty() || child_keys::heldAt(keys, k, _frame);
    if (held && slot.placed && slot.heldKey == k) {
        return;  // the same key's own pose as last time, already applied
    }
    slot.keyInForce(k, held,
                    held ? child_keys::heldSpan(child, _definition->lastFrameOf(child), k) : kNoFrames);
    slot.apply(keys.empty() ? ChildPose{} : child_keys::poseAt(keys, k, _frame));
}

std::optional<Point> MovieClip::artPosition(std::string_view name) const {
    if (!_definition) {
        return std::nullopt;
    }
    for (const Slot& slot : _slots) {
        const ChildDefinition& child = *slot.definition;
        if (child.name == name && _definition->livesOn(child, _frame)) {
            const ChildPose pose = child_keys::poseAt(child.keys, _frame);
            return Point{pose.x, pose.y};
        }
    }
    return std::nullopt;
}

std::shared_ptr<DisplayObject> MovieClip::makeChild(const ChildDefinition& child) const {
    auto symbol = [this](const std::string& name) -> std::shared_ptr<DisplayObject> {
        return name.empty() || !_symbols ? nullptr : _symbols(name);
    };
    std::shared_ptr<DisplayObject> made;
    switch (child.kind) {
        case ChildKind::Symbol:
            made = symbol(child.symbol);
            if (!child.startFrame.empty()) {
                if (auto* nested = dynamic_cast<MovieClip*>(made.get())) {
                    nested->startOn(child.startFrame, child.startPlaying);
                }
            }
            break;
        case ChildKind::Text: {
            made = std::make_shared<TextField>(child.text);
            break;
        }
        case ChildKind::Marker:
            break;
        case ChildKind::Button: {
            const ButtonSettings& b = child.button;
            made =
                std::make_shared<SimpleButton>(symbol(b.up), symbol(b.over), symbol(b.down), symbol(b.hit));
            break;
        }
        case ChildKind::Slider: {
            const SliderSettings& s = child.slider;
            auto slider = std::make_shared<Slider>(symbol(s.track), symbol(s.thumb));
            slider->setLength(s.length);
            slider->setRange(s.minimum, s.maximum);
            slider->setSnapInterval(s.snapInterval);
            slider->setValue(s.value);
            made = slider;
            break;
        }
    }
    if (!made) {
        // A marker, or a symbol the library lacks (which its own checks report): an empty point.
        made = std::make_shared<Sprite>();
    }
    made->setName(child.name);
    made->setBlendMode(child.blend);
    made->setVisible(child.visible);
    return made;
}

}  // namespace platform
