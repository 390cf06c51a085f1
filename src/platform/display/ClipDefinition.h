#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/ClipSteps.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/TextFormat.h"

namespace platform {

/// How a tween runs from one key to the next: the share of the way done at a share of the time.
enum class Easing {
    Linear,
    In,     ///< starts slowly (quadratic)
    Out,    ///< ends slowly (quadratic)
    InOut,  ///< both (quadratic halves)
};

/// A child's pose from its key frame on. With `tweened` set the pose moves towards the next key's,
/// reaching it on that key's frame; without, it holds until the next key.
struct ChildKey {
    int frame = 1;
    double x = 0.0;
    double y = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double rotation = 0.0;  ///< degrees clockwise; tweens take the short way round
    double alpha = 1.0;
    ColorTransform tint;
    bool tweened = false;
    Easing easing = Easing::Linear;
    /// Rotations added on the way to the next key (positive clockwise); 0 takes the short way.
    int extraTurns = 0;
    /// A text field's text from this key on, when its keys change it; it does not tween. Nothing leaves
    /// the field's text alone.
    std::optional<std::string> text;
};

enum class ChildKind {
    Symbol,  ///< another symbol of the library, by `symbol`
    Text,    ///< a text field, by `text`
    Marker,  ///< an empty, zero-size point that code finds by name
    Button,  ///< a button whose states are symbols, by `button`
    Slider,  ///< a slider control, by `slider`
};

struct TextFieldSettings {
    std::string text;
    TextFormat format;
    double width = 100.0;  ///< box size, pixels
    double height = 20.0;
    bool multiline = false;
    bool wordWrap = false;
    TextAutoSize autoSize = TextAutoSize::None;
};

/// A button's states by symbol name; an empty name falls back to `up` (and the hit area to the
/// state shown).
struct ButtonSettings {
    std::string up;
    std::string over;
    std::string down;
    std::string hit;
};

struct SliderSettings {
    double minimum = 0.0;
    double maximum = 10.0;
    double value = 0.0;
    double snapInterval = 0.0;  ///< 0 lets the value run freely
    double length = 100.0;      ///< the track's length, pixels, along x
    std::string track;          ///< symbols; empty ones are drawn as plain bars
    std::string thumb;
};

/// One placed child: what it is, the frames it lives in and how it moves there.
struct ChildDefinition {
    ChildKind kind = ChildKind::Symbol;
    std::string name;    ///< the instance name code finds it by; may be empty
    std::string symbol;  ///< for `Symbol`
    int firstFrame = 1;
    int lastFrame = 0;  ///< inclusive; 0 means the clip's last frame
    /// Sorted by frame, the first at or before `firstFrame`'s pose; none leaves the identity pose.
    std::vector<ChildKey> keys;
    BlendMode blend = BlendMode::Normal;
    bool visible = true;
    /// For a nested clip: the frame it is put on when made, a number or one of its labels. Empty: it
    /// plays from frame 1.
    std::string startFrame;
    /// With `startFrame`: plays on from that frame rather than holding it.
    bool startPlaying = false;
    TextFieldSettings text;
    ButtonSettings button;
    SliderSettings slider;
};

/// What a frame does when the playhead enters it, in the order given.
struct FrameAction {
    enum class Kind {
        Stop,
        Play,
        GotoAndPlay,  ///< to `frame`, or to `label` when it is set
        GotoAndStop,
        Complete,    ///< the clip sends its completion event
        RemoveSelf,  ///< the clip leaves its parent
        Script,      ///< the clip class's C++ script named `script`
        ShowChild,   ///< the child named `child` becomes visible
        HideChild,   ///< and invisible
    };
    Kind kind = Kind::Stop;
    int frame = 0;
    std::string label;
    std::string script;
    std::string child;
};

/// The plain data an animated clip is made from. The asset library reads it from the clip files and
/// keeps it; every instance of the symbol shares it.
struct ClipDefinition {
    std::string name;  ///< the symbol name
    int frameCount = 1;
    /// Frame labels and the frames they stand on.
    std::map<std::string, int, std::less<>> labels;
    /// Frame number to what that frame does.
    std::map<int, std::vector<FrameAction>> actions;
    /// In depth order, the bottom first.
    std::vector<ChildDefinition> children;
    /// What each frame's step changes, made from the rest once it is whole. Until then, or when the
    /// frame count no longer matches it, each step lays out every child.
    ClipSteps steps;

    /// The frame of a label, or nothing.
    std::optional<int> frameOfLabel(std::string_view label) const {
        const auto found = labels.find(label);
        return found == labels.end() ? std::nullopt : std::optional<int>(found->second);
    }
    /// The last frame of a child's span.
    int lastFrameOf(const ChildDefinition& child) const {
        return child.lastFrame > 0 ? child.lastFrame : frameCount;
    }
    /// Whether a child is in the clip on `frame`.
    bool livesOn(const ChildDefinition& child, int frame) const {
        return frame >= child.firstFrame && frame <= lastFrameOf(child);
    }
};

}  // namespace platform
