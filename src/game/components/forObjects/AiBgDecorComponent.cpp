/*
 * Turns the camera point into a cell of the layer each frame and lets the grid window decide which
 * cells to fill or take off. The bitmaps that fill returns for a cell are what the window later
 * hands back for removal from the container. Cells filled in the same frame share one segment,
 * taken from the camera's height and not from the cell's row.
 */
#include "game/components/forObjects/AiBgDecorComponent.h"

#include <optional>

#include "game/Level.h"
#include "game/components/forObjects/WorldPlaces.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "settings/GameSettings.h"
#include "support/engine/BitmapDataLibrary.h"

namespace velmorra {

// _maxX and _maxY hold the span of a range, not its upper end: scales from 0.5 to 1.5 give a span
// of 1, and a draw of 0.25 then gives 0.75. The grid takes width as both its fill and its keep
// reach, so a cell goes as soon as it is out of filling range.
AiBgDecorComponent::AiBgDecorComponent(std::string dictionaryName, double sizeFactor, std::int32_t width,
                                       std::int32_t minPart, double minScaleX, double maxScaleX,
                                       double minScaleY, double maxScaleY, double alpha)
    : _dictionaryName(std::move(dictionaryName)),
      _partSize(GameSettings::PART_WIDTH * GameSettings::DECOR_PARTS_MOD * sizeFactor),
      _alpha(alpha),
      _minX(minScaleX),
      _maxX(maxScaleX - minScaleX),
      _minY(minScaleY),
      _maxY(maxScaleY - minScaleY),
      _grid({width, width, minPart, Grid::Rows::TopDown}) {}

AiBgDecorComponent::Grid::Cell AiBgDecorComponent::cellOf(platform::Point local) const {
    // toInt32 drops the fraction, so a negative x is first moved by one cell: with 800 px cells,
    // -1 becomes -801 and gives column -1, where plain division would give 0 on both sides of the
    // origin. y is capped at 0 and then moved, so any point at or below local y 0 gives row -1.
    const double x = local.x < 0 ? local.x - _partSize : local.x;
    const double y = std::min(local.y, 0.0) - _partSize;
    return {platform::toInt32(x / _partSize), platform::toInt32(y / _partSize)};
}

std::shared_ptr<platform::DisplayObjectContainer> AiBgDecorComponent::layerContainer(
    const platform::DisplayObjectRenderer& render) {
    const std::shared_ptr<platform::DisplayObject>& shown = render.displayObject();
    // While the container last found lives, an object at its address is that container.
    if (auto container = _container.lock(); container && shown.get() == _containerObject) {
        return container;
    }
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(shown);
    if (container) {
        // Kept for taking the cells off at removal, too.
        _container = container;
        _containerObject = shown.get();
    }
    return container;
}

void AiBgDecorComponent::onFrame(double) {
    const auto render = _render.get(*this);
    const auto container = render ? layerContainer(*render) : nullptr;
    if (!container) {
        return;
    }
    const platform::Point camera = WorldPlaces::camera();
    // The segment matters only to cells filled now, which is seldom.
    std::optional<std::int32_t> segment;
    const auto fillCell = [&](Grid::Cell cell) {
        if (!segment) {
            segment = Level::instance().decorSegmentAt(-camera.y);
        }
        return fill(cell, *segment, *container);
    };
    // Subtracting the renderer's position puts the camera into the coordinates the bitmaps are
    // placed in.
    _grid.moveTo(cellOf(camera - render->position()), fillCell,
                 [&container](Grid::Cell, const Bitmaps& bitmaps) {
                     for (const auto& bitmap : bitmaps) {
                         container->removeChild(*bitmap);
                     }
                 });
}

AiBgDecorComponent::Bitmaps AiBgDecorComponent::fill(Grid::Cell cell, std::int32_t segment,
                                                     platform::DisplayObjectContainer& container) const {
    Bitmaps bitmaps;
    const auto part = Level::instance().getPart(segment);
    const LevelPartData::Table* table = part ? part->table(_dictionaryName) : nullptr;
    // An empty result still counts as a held cell, so the table is not asked again until the cell
    // has left the window and come back.
    if (!table) {
        return bitmaps;
    }
    auto& random = platform::Random::shared();
    for (std::int32_t k = part->count(_dictionaryName + "Num"); k > 0; --k) {
        const auto symbol = LevelPartData::draw(*table, random.next());
        if (!symbol) {
            continue;
        }
        auto bitmap = BitmapDataLibrary::instance().getBitmap(*symbol);
        if (!bitmap) {
            continue;
        }
        bitmap->setAlpha(_alpha);
        // Both scales are set before width() and height() are read for centring. The order of the
        // draws decides which random number each value gets.
        bitmap->setScaleX(_minX + random.next() * _maxX);
        bitmap->setScaleY(_minY + random.next() * _maxY);
        // The bitmap's centre falls on a random point of its cell.
        bitmap->setX(platform::toInt32(_partSize * (cell.column + random.next())) -
                     platform::toInt32(bitmap->width() * 0.5));
        // With 800 px cells, row -2 and a draw of 0.25 put the centre at -1400; a height of 101
        // takes off 50, so y is -1450.
        bitmap->setY(platform::toInt32(_partSize * (cell.row + random.next())) -
                     platform::toInt32(bitmap->height() * 0.5));
        container.addChild(bitmap);
        bitmaps.push_back(std::move(bitmap));
    }
    return bitmaps;
}

void AiBgDecorComponent::onRemove() {
    if (auto container = _container.lock()) {
        _grid.clear([&container](Grid::Cell, const Bitmaps& bitmaps) {
            for (const auto& bitmap : bitmaps) {
                container->removeChild(*bitmap);
            }
        });
    }
    // clear keeps the last camera cell, so without this a component added again at the same cell
    // would see no move and stay empty. It also drops the cells when the container is already
    // gone.
    _grid.reset();
}

}  // namespace velmorra
