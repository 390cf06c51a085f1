#pragma once

#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/EventDispatcher.h"

namespace platform {

class DisplayObjectContainer;
class RenderContext;
class Stage;

/// A node of the display tree: something with a pose (position, scale, rotation) in its parent's
/// coordinates, an opacity, a tint and a visibility, drawn by the stage when it is on it.
///
/// Lifetimes: a parent owns its children (shared); the link back to the parent is weak. Make display
/// objects with `std::make_shared`. Units are scene pixels (the stage is 480 by 800), rotation is in
/// degrees clockwise, alpha 0..1.
class DisplayObject : public EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    std::shared_ptr<DisplayObject> self() {
        return std::static_pointer_cast<DisplayObject>(shared_from_this());
    }
    std::shared_ptr<const DisplayObject> self() const {
        return std::static_pointer_cast<const DisplayObject>(shared_from_this());
    }

    const std::string& name() const { return _name; }
    void setName(std::string name);

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x) { _x = x; }
    void setY(double y) { _y = y; }
    void setPosition(double x, double y) {
        _x = x;
        _y = y;
    }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { _scaleX = scale; }
    void setScaleY(double scale) { _scaleY = scale; }
    void setScale(double scale) {
        _scaleX = scale;
        _scaleY = scale;
    }
    /// Degrees, clockwise; kept within -180..180 like the value that was set modulo a turn.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    const ColorTransform& colorTransform() const { return _color; }
    void setColorTransform(const ColorTransform& color) { _color = color; }
    BlendMode blendMode() const { return _blend; }
    void setBlendMode(BlendMode blend) { _blend = blend; }

    /// The pose in the parent's coordinates.
    Matrix matrix() const { return Matrix::pose(_x, _y, _scaleX, _scaleY, _rotation); }
    /// From this object's coordinates to the top of its tree (the stage's scene when it is on it).
    Matrix concatenatedMatrix() const;

    /// Size of the bounds in the parent's coordinates; setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    DisplayObjectContainer* parent() const;
    std::shared_ptr<DisplayObjectContainer> parentShared() const;
    /// The stage this object is on, or null.
    Stage* stage() const;
    /// The topmost ancestor (this object when it has no parent).
    const DisplayObject& root() const;
    /// Takes the object out of its parent, when it has one.
    void removeFromParent();

    /// Between this object's coordinates and the scene's (the top of the tree when off the stage).
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// A point of this object's coordinates in another object's coordinates.
    Point localToLocal(Point local, const DisplayObject& target) const;

    /// The bounds of this object and its children in `targetSpace`'s coordinates.
    Rect getBounds(const DisplayObject& targetSpace) const;
    /// The bounds in this object's own coordinates (before its pose).
    virtual Rect localBounds() const { return contentBounds(); }

    /// Whether taps can land on this object; a container with `mouseChildren` off takes its children's.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    /// True when the scene point lies on something this object or its children draw (ignoring whether
    /// it is covered by something else).
    bool hitTestPoint(Point global) const;
    /// The same for a point of this object's own coordinates.
    bool hitTestLocal(Point local) const { return visible() && hitsContent(local); }

    /// The object a tap at `local` (this object's coordinates) lands on: the deepest visible, mouse-enabled
    /// object under it that can receive taps, or null. Bitmaps and shapes pass their taps to their parent.
    virtual std::shared_ptr<DisplayObject> hitTarget(Point local);
    /// Whether this object can be the target of taps itself (containers, text, buttons) rather than
    /// passing them to its parent.
    virtual bool receivesTaps() const { return false; }

    /// This object as a container, or as the stage, or null: what a cast would give, for the walks of the
    /// whole tree that every frame makes.
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    virtual Stage* asStage() const { return nullptr; }

    /// Advances this object's own animation by one frame; the stage's frame step calls it on the
    /// objects on the display, parents before children, passing by what rests (below).
    virtual void stepFrame() {}
    /// Whether this object's own step would do anything now: a playing clip's would, a stopped one's not.
    virtual bool wantsSteps() const { return false; }
    /// The frame step's note that neither this object nor any below it wants steps, so that it passes
    /// the whole subtree by. Whatever may come to want steps again calls `wakeSteps`.
    bool restsInStep() const { return _restsInStep; }
    void setRestsInStep(bool rests) { _restsInStep = rests; }

    /// Draws the object (and its children) with `context`'s transform, colour and clip.
    void render(RenderContext& context) const;

  protected:
    /// What the object itself draws, in its coordinates; children excluded.
    virtual Rect contentBounds() const { return {}; }
    /// Whether the object itself draws on `local`; the default tests the content bounds.
    virtual bool hitsContent(Point local) const { return contentBounds().contains(local); }
    /// Draws the object's own content; the context already holds this object's transform.
    virtual void drawContent(RenderContext& context) const;
    /// Draws the children, for containers.
    virtual void drawChildren(RenderContext& context) const;

    std::shared_ptr<EventDispatcher> bubbleParent() const override;
    const EventDispatcher* nextUp() const override;

    /// A finger that went down on this object moved or lifted, wherever it is now (scene pixels).
    virtual void fingerDragged(int /*finger*/, Point /*scene*/) {}
    virtual void fingerReleased(int /*finger*/, Point /*scene*/) {}

    /// This object wants steps again: it and the resting objects above it are stepped from the next frame
    /// step on (or from this one's, when it has not come by yet).
    void wakeSteps();

  private:
    friend class DisplayObjectContainer;
    friend class Stage;

    void setParent(DisplayObjectContainer* parent) { _parent = parent; }

    std::string _name;
    double _x = 0.0;
    double _y = 0.0;
    double _scaleX = 1.0;
    double _scaleY = 1.0;
    double _rotation = 0.0;
    double _alpha = 1.0;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _restsInStep = false;
    ColorTransform _color;
    BlendMode _blend = BlendMode::Normal;
    /// Not owning: the parent holds this object and clears the link when it lets go or dies.
    DisplayObjectContainer* _parent = nullptr;
};

}  // namespace platform
