#include "game/components/forGround/AiBgComponent.h"

#include <algorithm>
#include <utility>

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "support/engine/BitmapDataLibrary.h"

namespace velmorra {

namespace {
/// Consecutive tiles overlap by this much, px.
constexpr double kOverlap = 2;
/// Where the bottom tile's centre lies in the container, px.
constexpr double kBottomCentreY = 200;
/// Tiles a screen shows at the bottom of a stack: two of 700 px fill 800.
constexpr std::size_t kBottomTilesShown = 2;
}  // namespace

AiBgComponent::AiBgComponent(std::vector<std::string> imagesNames, double imgHeight)
    : _imagesNames(std::move(imagesNames)), _bitmaps(_imagesNames.size()), _imgHeight(imgHeight) {}

std::shared_ptr<platform::DisplayObjectContainer> AiBgComponent::container() const {
    const auto img = sibling<platform::DisplayObjectRenderer>("Img");
    return img ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(img->displayObject()) : nullptr;
}

void AiBgComponent::onAdd() {
    build(true);
}

void AiBgComponent::build(bool fromCache) {
    const auto holder = container();
    for (std::size_t i = 0; i < _imagesNames.size(); ++i) {
        const std::string& name = _imagesNames[i];
        auto tile =
            fromCache
                ? BitmapDataLibrary::instance().getBitmap(name)
                : std::make_shared<platform::Bitmap>(platform::AssetLibrary::instance().makeBitmapData(name));
        if (!tile) {
            continue;
        }
        tile->setX(-tile->width() / 2);
        tile->setY(-(_imgHeight - kOverlap) * static_cast<double>(i) - tile->height() / 2 + kBottomCentreY);
        if (holder) {
            holder->addChild(tile);
        }
        _bitmaps[i] = std::move(tile);
    }
}

void AiBgComponent::clearBitmaps() {
    for (auto& tile : _bitmaps) {
        if (tile) {
            tile->removeFromParent();
            tile.reset();
        }
    }
}

void AiBgComponent::changeImages(std::vector<std::string> imagesNames, double imgHeight) {
    _imagesNames = std::move(imagesNames);
    _bitmaps.resize(_imagesNames.size());
    _imgHeight = imgHeight;
    build(false);
    // The flight reaches a new stack by a jump of the view, to its bottom: what it will see there is read
    // meanwhile, rather than in the frame that first shows it.
    for (std::size_t i = 0; i < std::min(kBottomTilesShown, _bitmaps.size()); ++i) {
        if (_bitmaps[i]) {
            _bitmaps[i]->readAhead();
        }
    }
}

void AiBgComponent::onRemove() {
    _imagesNames.clear();
    clearBitmaps();
    _bitmaps.clear();
}

}  // namespace velmorra
