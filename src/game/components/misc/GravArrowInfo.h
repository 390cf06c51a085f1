#pragma once

#include <string>

namespace velmorra {

/// One gravity arrow of the next layout: its turn in degrees, its size and whether it points "in" or
/// "out".
struct GravArrowInfo {
    GravArrowInfo(double scaleValue, double rotDegrees, std::string kind)
        : rot(rotDegrees), scale(scaleValue), type(std::move(kind)) {}
    double rot;
    double scale;
    std::string type;
};

}  // namespace velmorra
