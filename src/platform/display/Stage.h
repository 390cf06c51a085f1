#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/TextureShelf.h"

namespace platform {

class RenderDevice;
class RenderContext;

/// How finely the stage draws: low draws pictures with nearest texels, medium and high filter them.
enum class RenderQuality { Low, Medium, High };

/// How the scene is fitted to the screen. The game asks for the exact fit (the scene stretched to the
/// whole screen, both ways); the others are kept for what a screen may ask, and also drawn as exact fit.
enum class StageScaleMode { ExactFit, NoScale, ShowAll, NoBorder };

/// How the runtime reports touches: as touch points (every finger on its own) or as the mouse only.
enum class MultitouchInputMode { None, TouchPoint };

/// The root of the display tree: the scene of 480 by 800 pixels stretched to the host's screen.
///
/// The host calls, each frame: its input entry points (fingers and the mouse in screen pixels, keys,
/// focus), then `advance()` (clips step and run their scripts, then the enter-frame and frame-end
/// broadcasts), then `render(device)` when it draws. A headless run never renders. One stage at a time
/// is the run's (`Stage::current()`); make it with `std::make_shared`.
class Stage : public DisplayObjectContainer {
  public:
    Stage* asStage() const override { return const_cast<Stage*>(this); }
    /// Counts objects taken off the display: while it stands still, whatever was on the display is.
    void noteDetached() { ++_detachments; }
    std::uint64_t detachments() const { return _detachments; }
    static constexpr double kSceneWidth = 480.0;
    static constexpr double kSceneHeight = 800.0;

    Stage();
    ~Stage() override;

    /// The stage most recently made and still alive, or null.
    static std::shared_ptr<Stage> current();

    double stageWidth() const { return kSceneWidth; }
    double stageHeight() const { return kSceneHeight; }

    /// The screen's real pixel size; the scene is stretched to it. Starts at the scene's size.
    void setScreenSize(int width, int height);
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    /// Scene pixels to screen pixels and back.
    Point sceneToScreen(Point scene) const;
    Point screenToScene(Point screen) const;

    RenderQuality quality() const { return _quality; }
    void setQuality(RenderQuality quality) { _quality = quality; }
    StageScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(StageScaleMode mode) { _scaleMode = mode; }
    MultitouchInputMode multitouchMode() const { return _multitouch; }
    void setMultitouchMode(MultitouchInputMode mode) { _multitouch = mode; }

    // Input, in screen pixels. A finger id stays the same from down to up.
    void fingerDown(int finger, double screenX, double screenY);
    void fingerMove(int finger, double screenX, double screenY);
    void fingerUp(int finger, double screenX, double screenY);
    /// A finger lost without lifting (the window closed over it): it leaves what it was on, with no tap.
    void fingerCancel(int finger);
    /// The mouse moving with no button held: over and out only.
    void hover(double screenX, double screenY);
    /// A key; returns false when a handler prevented its default (the back key leaving the app).
    bool keyDown(Key key, int keyCode);
    bool keyUp(Key key, int keyCode);
    bool keyDown(Key key) { return keyDown(key, KeyboardEvent::codeOf(key)); }
    /// The application gaining or losing focus: the activate and deactivate broadcasts.
    void focusIn();
    void focusOut();

    /// One displayed frame without drawing: clips on the display step and run their scripts, then the
    /// enter-frame and the frame-end broadcasts go out.
    void advance();
    /// The frame step alone: every clip on the display steps once, parents before children.
    void stepClips();
    void broadcastEnterFrame();
    void broadcastFrameEnd();

    /// Draws the tree on the device at the device's screen size.
    void render(RenderDevice& device);
    /// The state of the last drawing (what it drew and skipped), or null before the first.
    const RenderContext* lastRender() const { return _context.get(); }

  private:
    /// What one finger is on: the target under it and where it went down.
    struct Finger {
        bool primary = false;
        bool down = false;
        Point scene;
        std::weak_ptr<DisplayObject> over;
        std::weak_ptr<DisplayObject> pressed;
    };

    /// The object a finger at `scene` is on: what it hits, or the stage itself.
    std::shared_ptr<DisplayObject> targetAt(Point scene);
    /// Moves a finger onto `target`, telling what it leaves and what it enters.
    void track(Finger& finger, int id, const std::shared_ptr<DisplayObject>& target);
    void liftFinger(int id);

    int _screenWidth = static_cast<int>(kSceneWidth);
    int _screenHeight = static_cast<int>(kSceneHeight);
    RenderQuality _quality = RenderQuality::High;
    StageScaleMode _scaleMode = StageScaleMode::ExactFit;
    MultitouchInputMode _multitouch = MultitouchInputMode::TouchPoint;
    std::map<int, Finger> _fingers;
    std::unique_ptr<RenderContext> _context;
    TextureShelf _shelf;
    std::uint64_t _detachments = 0;
    /// Room for the step walk's list, kept from frame to frame.
    std::vector<DisplayObject*> _walk;
};

}  // namespace platform
