#pragma once

#include <memory>
#include <string>

namespace platform {
class MovieClip;
}

namespace velmorra {

/// One line of a challenge's task list: its text and its done mark.
class Task {
  public:
    static constexpr const char* SYMBOL = "TaskImg";

    explicit Task(std::string taskId);

    void setText(const std::string& text);
    void setComplete(bool done);
    bool done() const { return _done; }
    const std::string& text() const { return _text; }

    const std::string id;
    /// The line's clip; null when the art lacks it.
    const std::shared_ptr<platform::MovieClip> bg;

  private:
    std::string _text;
    bool _done = false;
};

/// Plays a done mark's "on" or "off" section, unless it already shows that one: played again from the
/// frame it rests on, a section would run on past its stop into the next.
void showDoneMark(platform::MovieClip& mark, bool done);

}  // namespace velmorra
