/*
 * Hands the recorded items to the render context in list order, each with its own colour and
 * alpha.
 */
#include "platform/display/Shape.h"

#include "platform/display/RenderContext.h"

namespace platform {

Shape::~Shape() = default;

void Shape::drawContent(RenderContext& context) const {
    for (const Graphics::Item& item : _graphics.items()) {
        context.fillPolygon(item.points, item.color, item.alpha);
    }
}

}  // namespace platform
