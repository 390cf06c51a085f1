#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"
#include "platform/entity/SceneView.h"

namespace platform {

class DisplayObjectContainer;

/// The world as drawn in a scene view: numbered layers (higher on top) under one root, moved by the
/// scene position and scaled by the zoom. A world point w is drawn in the view's container at
/// (w + position) × zoom + the view's centre, so the world point at the centre is -position.
///
/// The position is kept in whole pixels (a value set is cut toward zero) and the zoom within 0.01 to 1.
/// A scene is a component; `setUp` makes it on an entity of its own and makes it the current scene,
/// which renderers use when they are given none. Removing the scene takes its root off the view.
class Scene : public Component {
  public:
    static constexpr double kMinZoom = 0.01;
    static constexpr double kMaxZoom = 1.0;
    static constexpr const char* kComponentName = "Scene";

    explicit Scene(SceneView view);
    ~Scene() override;

    /// Makes the entity `entityName` holding a new scene as "Scene" over `view`, and makes it current.
    static std::shared_ptr<Scene> setUp(const SceneView& view, const std::string& entityName);
    /// The scene set up last, while it is on its registered entity; else null.
    static std::shared_ptr<Scene> current();

    Point position() const { return _position; }
    void setPosition(Point position);
    double zoom() const { return _zoom; }
    void setZoom(double zoom);

    /// The layer's container, made on first use.
    std::shared_ptr<DisplayObjectContainer> layer(int index);
    /// The layers made so far, by number.
    const std::map<int, std::shared_ptr<DisplayObjectContainer>>& layers() const { return _layers; }
    /// The container holding every layer; it carries the scene's position and zoom.
    const std::shared_ptr<DisplayObjectContainer>& root() const { return _root; }
    const SceneView& view() const { return _view; }

    /// Between world points and points of the view's container.
    Point worldToView(Point world) const;
    Point viewToWorld(Point viewPoint) const;

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    void applyPose();

    SceneView _view;
    std::shared_ptr<DisplayObjectContainer> _root;
    std::map<int, std::shared_ptr<DisplayObjectContainer>> _layers;
    Point _position;
    double _zoom = 1.0;
};

}  // namespace platform
