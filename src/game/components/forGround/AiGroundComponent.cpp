/*
 * Keeps four copies of one picture in a row and moves them all by one width when the camera passes
 * the outer edges of the middle two. Frames have no effect until init has made the copies. A
 * picture changed later goes into the same four copies, while the width read at construction
 * remains the step.
 */
#include "game/components/forGround/AiGroundComponent.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Scene.h"
#include "support/engine/BitmapDataLibrary.h"

namespace velmorra {

AiGroundComponent::AiGroundComponent(const std::string& symbol)
    : _bitmapData(BitmapDataLibrary::instance().getBtimapData(symbol)),
      _width(_bitmapData ? _bitmapData->width() : 0) {}

void AiGroundComponent::init() {
    // Slots pair with xs by index, so -_width goes to _bitmapLeft and 0 to _bitmapRight, the two
    // copies onFrame measures its limits from.
    const double xs[] = {-_width, -2 * _width, 0, _width};
    std::shared_ptr<platform::Bitmap>* slots[] = {&_bitmapLeft, &_bitmapLeft2, &_bitmapRight, &_bitmapRight2};
    const auto img = sibling<platform::DisplayObjectRenderer>("Img");
    const auto holder =
        img ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(img->displayObject()) : nullptr;
    for (std::size_t i = 0; i < 4; ++i) {
        auto tile = std::make_shared<platform::Bitmap>(_bitmapData, true);
        tile->setPosition(xs[i], TOP);
        if (holder) {
            holder->addChild(tile);
        }
        *slots[i] = std::move(tile);
    }
}

void AiGroundComponent::changeBitmap(std::shared_ptr<platform::BitmapData> data) {
    _bitmapData = std::move(data);
    for (const auto& tile : tiles()) {
        if (tile) {
            tile->setBitmapData(_bitmapData);
            tile->setSmoothing(true);
        }
    }
}

void AiGroundComponent::onFrame(double) {
    const auto scene = platform::Scene::current();
    if (!scene || !_bitmapLeft || !_bitmapRight) {
        return;
    }
    const platform::Point p = scene->position();
    if (p.y > STILL_ABOVE) {
        return;
    }
    const double cx = -p.x;
    // With a width of 1000 the camera may range from -1000 to 1000 before a step. At 1001 all
    // copies go right by 1000, and a step back waits until the camera falls below 0, so hovering
    // at a limit does not make the strip jump to and fro.
    if (cx > _bitmapRight->x() + _width) {
        shift(_width);
    } else if (cx < _bitmapLeft->x()) {
        shift(-_width);
    }
}

void AiGroundComponent::shift(double dx) {
    // No null check is needed here: init fills all four slots together, and onFrame has already
    // tested two of them.
    for (const auto& tile : tiles()) {
        tile->setX(tile->x() + dx);
    }
}

}  // namespace velmorra
