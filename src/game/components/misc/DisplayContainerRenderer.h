#pragma once

#include <memory>

#include "platform/entity/DisplayObjectRenderer.h"

namespace platform {
class DisplayObjectContainer;
}

namespace velmorra {

/// A renderer whose picture is a container of several display objects: backgrounds, decor layers, the
/// rocket and the overlays drawn around it. It starts with an empty container of its own.
class DisplayContainerRenderer : public platform::DisplayObjectRenderer {
  public:
    DisplayContainerRenderer();

    /// The picture as a container; null, with a warning, when it is something else.
    std::shared_ptr<platform::DisplayObjectContainer> container() const;
    /// Makes `container` the picture, in the old one's place in the scene layer.
    void setContainer(std::shared_ptr<platform::DisplayObjectContainer> container);
};

}  // namespace velmorra
