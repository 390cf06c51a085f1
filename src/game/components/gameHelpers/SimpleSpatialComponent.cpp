/*
 * Publishes the position and rotation fields as named properties, so bindings read and write the
 * same values as the direct accessors.
 */
#include "game/components/gameHelpers/SimpleSpatialComponent.h"

namespace velmorra {

SimpleSpatialComponent::SimpleSpatialComponent() {
    expose<platform::Point>(
        "position", [this] { return _position; }, [this](const platform::Point& p) { _position = p; });
    expose<double>(
        "rotation", [this] { return _rotation; }, [this](const double& r) { _rotation = r; });
}

}  // namespace velmorra
