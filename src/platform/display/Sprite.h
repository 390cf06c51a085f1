#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

/// A plain container: a group of display objects moved, faded and tapped as one.
class Sprite : public DisplayObjectContainer {
  public:
    Sprite() = default;
    ~Sprite() override;
};

}  // namespace platform
