#pragma once

#include <memory>

#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"
#include "platform/entity/PropertyReference.h"

namespace platform {

class DisplayObject;
class Scene;

/// Shows one display object in a layer of a scene while it is registered, and each displayed frame
/// poses it from the renderer's position (whole pixels, cut toward zero), rotation (degrees) and alpha.
/// The object is shown only while the alpha is above 0; the renderer owns the object's position,
/// rotation, alpha and visibility, and leaves its scale alone.
///
/// With property references set (typically "@Spatial.position" and "@Spatial.rotation"), each frame
/// first reads the position and rotation from the owning entity; a reference that finds nothing leaves
/// the last value. Without a scene it uses the current scene at the time it is added.
class DisplayObjectRenderer : public FrameComponent {
  public:
    /// Exposes "position" (Point, px) and "rotation" (degrees) for references of other components.
    explicit DisplayObjectRenderer(std::shared_ptr<DisplayObject> object = nullptr);

    const std::shared_ptr<DisplayObject>& displayObject() const { return _object; }
    /// Swaps the object; while registered the new one takes the old one's place in the layer.
    void setDisplayObject(std::shared_ptr<DisplayObject> object);

    std::shared_ptr<Scene> scene() const { return _scene.lock(); }
    void setScene(const std::shared_ptr<Scene>& scene) { _scene = scene; }
    int layerIndex() const { return _layerIndex; }
    void setLayerIndex(int index) { _layerIndex = index; }

    const PropertyReference& positionProperty() const { return _positionRef; }
    void setPositionProperty(PropertyReference reference) { _positionRef = std::move(reference); }
    const PropertyReference& rotationProperty() const { return _rotationRef; }
    void setRotationProperty(PropertyReference reference) { _rotationRef = std::move(reference); }

    Point position() const { return _position; }
    void setPosition(Point position);
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { _rotation = degrees; }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }

    void onFrame(double frameSeconds) override;

  protected:
    void onAdd() override;
    void onRemove() override;
    /// Reads the references and poses the object; subclasses that add to the frame call it first.
    void updatePose();

  private:
    void show();

    std::shared_ptr<DisplayObject> _object;
    std::weak_ptr<Scene> _scene;
    int _layerIndex = 0;
    PropertyReference _positionRef;
    PropertyReference _rotationRef;
    Point _position;
    double _rotation = 0.0;
    double _alpha = 1.0;
};

}  // namespace platform
