#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace velmorra {

/// What the in-flight display needs of a challenge's task list: its panel, and the three marks a
/// challenge sets on it. The challenge's own list implements it, so the display knows no challenge type.
class TaskListPanel {
  public:
    virtual ~TaskListPanel() = default;
    /// The panel the display places on its effects layer.
    virtual std::shared_ptr<platform::DisplayObject> bg() const = 0;
    virtual void setComplete(bool complete) = 0;
    virtual void setTaskComplete(const std::string& taskId, bool done) = 0;
    virtual void setFailed() = 0;
    /// Asks the selected challenge for its help page, shown even when seen before.
    virtual void sendHelp() {}
};

}  // namespace velmorra
