#include "platform/display/Bitmap.h"

#include <cmath>

#include "platform/display/RenderContext.h"
#include "platform/display/TextureShelf.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing)
    : _data(std::move(data)), _smoothing(smoothing) {}

Bitmap::~Bitmap() = default;

Rect Bitmap::contentBounds() const {
    if (!_data || _data->disposed()) {
        return {};
    }
    return {0.0, 0.0, _data->width(), _data->height()};
}

void Bitmap::drawContent(RenderContext& context) const {
    const Rect bounds = contentBounds();
    if (bounds.empty()) {
        return;
    }
    if (!context.onScreen(bounds)) {
        return;
    }
    // Baked pixels per screen pixel; each factor of two past the first halves the picture once.
    const double density = _data->bakedScale() / std::max(context.screenScale(), 1e-9);
    const int halvings = density >= 2.0 ? static_cast<int>(std::floor(std::log2(density))) : 0;
    if (const Texture* texture = _data->texture(context.device(), halvings)) {
        context.drawTexture(*texture, bounds, _smoothing);
        if (TextureShelf* shelf = context.shelf()) {
            shelf->drawn(_data);
        }
    }
}

}  // namespace platform
