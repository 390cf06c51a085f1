#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Listeners.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/Sprite.h"

namespace platform {

/// Makes the display object of a library symbol, or null when there is none of that name.
using SymbolFactory = std::function<std::shared_ptr<DisplayObject>(std::string_view symbol)>;

/// An animated clip: numbered frames from 1, frame labels, children that come and go and move between
/// key frames, and scripts that run when the playhead enters their frame.
///
/// The frame step (`stepFrame`, called by the stage once per frame while the clip is on the display)
/// moves a playing clip on one frame, from the last back to 1. A new clip's frame-1 script runs at its
/// first step, not in its constructor, so its maker can listen first. A go-to moves the playhead at once
/// and runs the target frame's script; a go-to made by a script runs after that script returns. Frames
/// asked for below 1 or past the last show the first or the last.
///
/// A frame's script is, in order: the definition's actions, the class's own `frameEntered`, then the
/// scripts added with `addFrameScript` (bound to their owner, lapsing with it).
///
/// A nested clip the definition places with a start frame is put on it, stopped or playing, before it
/// joins this clip; like a new clip's frame 1, the start frame's script runs at its first step.
class MovieClip : public Sprite {
  public:
    /// An empty clip of one frame.
    MovieClip();
    /// A clip of the symbol `definition`; `symbols` makes the children it places.
    MovieClip(std::shared_ptr<const ClipDefinition> definition, SymbolFactory symbols);
    ~MovieClip() override;

    int currentFrame() const { return _frame; }
    int totalFrames() const { return _definition ? std::max(1, _definition->frameCount) : 1; }
    /// The label on the current frame or the nearest before it; empty when there is none.
    std::string currentLabel() const;
    /// The label standing exactly on the current frame, or empty.
    std::string currentFrameLabel() const;
    /// The frame of a label, or 0.
    int frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return _playing; }

    void play();
    void stop() { _playing = false; }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// By label; an unknown label changes nothing and gives false.
    bool gotoAndPlay(std::string_view label);
    bool gotoAndStop(std::string_view label);
    /// One frame on (held at the last) or back (held at the first), and stop there.
    void nextFrame();
    void prevFrame();

    /// Runs `owner->method()` each time the playhead enters `frame`, while the owner lives.
    template <class Owner>
    void addFrameScript(int frame, const std::shared_ptr<Owner>& owner, void (Owner::*method)()) {
        _scripts[frame].add(owner, method);
    }
    template <class Owner, class Fn>
    void addFrameScript(int frame, const std::shared_ptr<Owner>& owner, const void* tag, Fn&& fn) {
        _scripts[frame].add(owner, tag, std::forward<Fn>(fn));
    }
    /// Drops the scripts `owner` added, on every frame.
    void removeFrameScripts(const void* owner);

    const ClipDefinition* definition() const { return _definition.get(); }
    /// Where the art puts the child of this name on the current frame, in this clip's coordinates,
    /// wherever code has moved it since; none when the art places no child of that name now.
    std::optional<Point> artPosition(std::string_view name) const;

    void stepFrame() override;
    bool wantsSteps() const override { return _pendingScript != 0 || (_playing && totalFrames() > 1); }

  protected:
    /// The class's own script for a frame the playhead entered; the default does nothing.
    virtual void frameEntered(int /*frame*/) {}
    /// A definition's named C++ script; the default does nothing.
    virtual void runScript(std::string_view /*name*/) {}

  private:
    struct Slot;

    void moveTo(int frame);
    /// Puts a clip not yet shown on `frame` (a number or a label), its script left for the first step.
    /// A frame that is neither changes nothing.
    void startOn(std::string_view frame, bool playing);
    void setChildVisible(std::string_view name, bool visible);
    void enterFrame();
    void runActions(int frame);
    void runAction(const FrameAction& action);
    /// Places every child as the current frame has it.
    void layOut();
    /// The same, after a step one frame on.
    void layOutStep();
    void placeSlot(std::size_t index);
    std::shared_ptr<DisplayObject> makeChild(const ChildDefinition& child) const;
    int clampFrame(int frame) const;

    std::shared_ptr<const ClipDefinition> _definition;
    SymbolFactory _symbols;
    std::vector<Slot> _slots;
    std::map<int, Listeners<>> _scripts;
    int _frame = 1;
    /// The frame on which every child was last placed; 0 while a layout is under way.
    int _placedOn = 0;
    bool _playing = true;
    /// The frame whose script still has to run: frame 1 before the first step, or a go-to's target.
    int _pendingScript = 1;
    bool _inScript = false;
};

}  // namespace platform
