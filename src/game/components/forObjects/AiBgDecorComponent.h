#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/components/forObjects/GridWindow.h"
#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class DisplayObjectRenderer;
}  // namespace platform

namespace velmorra {

/// "ai" on a decor layer entity: fills the grid cells around the view, in its layer's own container,
/// with decor bitmaps drawn from the current segment's table of that layer, and takes cells off as
/// they leave. No entity or body per item: one container, bitmaps on cached pixel data.
class AiBgDecorComponent final : public platform::FrameComponent {
  public:
    using Bitmaps = std::vector<std::shared_ptr<platform::Bitmap>>;
    using Grid = GridWindow<Bitmaps>;

    /// `dictionaryName` names the layer's table ("decorFar"); the cell is 800 px times `sizeFactor`;
    /// `width` cells around the camera cell are filled, in rows numbered `minPart` or less (that row and
    /// the rows above it), each column from its top row down; the scales are drawn from the given ranges.
    AiBgDecorComponent(std::string dictionaryName, double sizeFactor, std::int32_t width = 1,
                       std::int32_t minPart = -1, double minScaleX = 1, double maxScaleX = 1,
                       double minScaleY = 1, double maxScaleY = 1, double alpha = 1);

    /// Cell size, px.
    double partSize() const { return _partSize; }
    /// The camera cell of a camera point in the container's coordinates (px).
    Grid::Cell cellOf(platform::Point local) const;
    const Grid& grid() const { return _grid; }

    void onFrame(double frameSeconds) override;

  protected:
    void onRemove() override;

  private:
    Bitmaps fill(Grid::Cell cell, std::int32_t segment, platform::DisplayObjectContainer& container) const;
    /// The renderer's object as the layer's container, cast only when the renderer shows another one.
    std::shared_ptr<platform::DisplayObjectContainer> layerContainer(
        const platform::DisplayObjectRenderer& render);

    std::string _dictionaryName;
    double _partSize;
    double _alpha;
    double _minX, _maxX, _minY, _maxY;
    Grid _grid;
    std::weak_ptr<platform::DisplayObjectContainer> _container;
    /// The renderer's object that `_container` was found as; only compared, never followed.
    const platform::DisplayObject* _containerObject = nullptr;
    platform::SiblingLink<platform::DisplayObjectRenderer> _render{"Img"};
};

}  // namespace velmorra
