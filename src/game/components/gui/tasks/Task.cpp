/*
 * Keeps a task's text and done state beside its library clip, storing each value before it touches
 * the clip, so the state holds even when the clip or a child is missing.
 */
#include "game/components/gui/tasks/Task.h"

#include "game/components/gameHelpers/LibraryClip.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace velmorra {

Task::Task(std::string taskId) : id(std::move(taskId)), bg(libraryClip(SYMBOL)) {}

void Task::setText(const std::string& text) {
    _text = text;
    if (auto field = bg ? bg->child<platform::TextField>("txt") : nullptr) {
        field->setText(text);
    }
}

void Task::setComplete(bool done) {
    _done = done;
    if (auto mark = bg ? bg->child<platform::MovieClip>("complete") : nullptr) {
        showDoneMark(*mark, done);
    }
}

// TaskList uses this too, for the mark of the whole panel.
void showDoneMark(platform::MovieClip& mark, bool done) {
    const char* section = done ? "on" : "off";
    if (mark.currentLabel() != section) {
        mark.gotoAndPlay(section);
    }
}

}  // namespace velmorra
