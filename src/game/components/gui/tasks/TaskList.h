#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/components/gui/TaskListPanel.h"
#include "game/components/gui/tasks/Task.h"

namespace platform {
class MovieClip;
}

namespace velmorra {

/// The panel of a challenge's tasks on the in-flight display: a title, one line per task in the order
/// added, and the marks for a list done or failed.
class TaskList : public TaskListPanel {
  public:
    static constexpr const char* SYMBOL = "TaskListImg";
    /// Vertical step between task lines, px.
    static constexpr double offset = 25;
    /// The first line's y inside the panel, px.
    static constexpr double FIRST_LINE_Y = 10;

    explicit TaskList(const std::string& title);

    std::shared_ptr<platform::DisplayObject> bg() const override;
    /// Sets the text and mark of the task with that id, adding its line when it has none.
    void addTask(const std::string& taskId, const std::string& text, bool done = false);
    void setTaskComplete(const std::string& taskId, bool done) override;
    /// Takes every line off and shows the panel failed.
    void setFailed() override;
    void removeTasks();
    void setComplete(bool done) override;
    /// Asks the selected challenge for its help page, even when seen before.
    void sendHelp() override;

    const std::vector<std::shared_ptr<Task>>& tasks() const { return _tasks; }
    /// The task with that id, or null.
    std::shared_ptr<Task> task(const std::string& taskId) const { return _get(taskId); }
    bool isComplete() const { return _complete; }
    bool isFailed() const { return _failed; }
    const std::shared_ptr<platform::MovieClip>& panel() const { return _bg; }

  protected:
    std::shared_ptr<Task> _get(const std::string& taskId) const;
    void _lineupTasks();

  private:
    std::shared_ptr<platform::MovieClip> _bg;
    std::vector<std::shared_ptr<Task>> _tasks;
    bool _complete = false;
    bool _failed = false;
};

}  // namespace velmorra
