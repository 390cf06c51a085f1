#include "platform/display/Bitmap.h"

#include <algorithm>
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
    // Baked pixels per screen pixel; each factor of two past the first halves the picture once.
    const double density = _data->bakedScale() / std::max(context.screenScale(), 1e-9);
    const int halvings = density >= 2.0 ? static_cast<int>(std::floor(std::log2(density))) : 0;
    if (!context.onScreen(bounds)) {
        prepareIfComing(context.screenGap(bounds), context.device(), halvings);
        return;
    }
    _lastGap = 0.0;
    _lastClosing = 0.0;
    _readAhead = false;
    if (const Texture* texture = _data->texture(context.device(), halvings)) {
        context.drawTexture(*texture, bounds, _smoothing);
        if (TextureShelf* shelf = context.shelf()) {
            shelf->drawn(_data);
        }
    }
}

void Bitmap::prepareIfComing(double gap, RenderDevice& device, int halvings) const {
    // A picture about to scroll into view is read ahead, so that the frame that shows it need not. One
    // that lingers nearby, moves away, eases towards the screen without reaching it (a view zooming out)
    // or is passed by a jump of the view is not, or its pixels would be read for nothing.
    const double closing = _lastGap - gap;
    const double screen = std::max(device.screenWidth(), device.screenHeight());
    // Two frames closing in at a steady pace or faster make a scroll.
    const bool scrolling =
        _lastClosing > 0.0 && closing >= _lastClosing * kSteadyClosing && closing < screen * kJumpScreens;
    const bool soon = gap < closing * kReadAheadFrames && gap < screen * kNearScreens;
    if (_readAhead || (scrolling && soon)) {
        _readAhead = !_data->prepare(device, halvings);
    }
    _lastClosing = std::max(closing, 0.0);
    _lastGap = gap;
}

}  // namespace platform
