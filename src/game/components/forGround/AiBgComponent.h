#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/entity/Component.h"

namespace platform {
class Bitmap;
class DisplayObjectContainer;
}  // namespace platform

namespace velmorra {

/// "ai" on "Bg": the tall stack of background tiles behind the flight, bottom tile first, each drawn over
/// the one below and overlapping it by 2 px. The stack lies in the container of its entity's "Img"; the
/// entity's parallax moves that container.
class AiBgComponent : public platform::FrameComponent {
  public:
    /// Tile symbols, bottom first, and the tile height used for spacing (px).
    AiBgComponent(std::vector<std::string> imagesNames, double imgHeight);

    void onFrame(double /*frameSeconds*/) override {}

    /// Takes every tile off the display; the list keeps one empty slot per name.
    void clearBitmaps();
    /// A new stack of the given tiles, their pixels made afresh (not from the bitmap cache). The old tiles
    /// are left as they are: clear them first.
    void changeImages(std::vector<std::string> imagesNames, double imgHeight);

    const std::vector<std::shared_ptr<platform::Bitmap>>& bitmaps() const { return _bitmaps; }

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    void build(bool fromCache);
    std::shared_ptr<platform::DisplayObjectContainer> container() const;

    std::vector<std::string> _imagesNames;
    std::vector<std::shared_ptr<platform::Bitmap>> _bitmaps;
    double _imgHeight;
};

}  // namespace velmorra
