#include "platform/assets/PictureEntry.h"

#include <cmath>

namespace platform {
namespace {

/// The baker rounds a fractional size up; this keeps 2 × 16.5 at 33 against rounding noise.
constexpr double ROUNDING_SLACK = 1e-6;

int bakedPixels(double logical, double scale) {
    return static_cast<int>(std::ceil(logical * scale - ROUNDING_SLACK));
}

}  // namespace

int PictureEntry::pixelWidth() const {
    return bakedPixels(width, scale);
}
int PictureEntry::pixelHeight() const {
    return bakedPixels(height, scale);
}

}  // namespace platform
