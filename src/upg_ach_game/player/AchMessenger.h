#pragma once

#include <memory>

#include "support/display/MessageManager.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

class Achievement;

/// Shows a pop-up each time an achievement levels up: the achievement's icon as it stands and its
/// name, played as a message clip.
class AchMessenger : public MessageManager {
  public:
    static constexpr const char* kPopUpSymbol = "img.AchMessageImg";

    virtual void createAchMessage(Achievement& achievement);
    /// A new instance of the clip's own symbol, stopped at the frame the clip shows.
    virtual std::shared_ptr<platform::MovieClip> cloneClip(const platform::MovieClip& clip);
};

}  // namespace velmorra
