/*
 * Keeps the tasks in a vector in the order added and mirrors them as child clips of the panel.
 * Calls find their task by id through `_get`, change the Task, and let it update its own clip. The
 * outcome calls, setFailed and setComplete, act on the panel itself and play a sound. The panel
 * clip and a line's clip may be null; the state is then kept without a picture.
 */
#include "game/components/gui/tasks/TaskList.h"

#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/tasks/Task.h"
#include "info/RocketInfo.h"
#include "info/challenges/BaseChallenge.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {
constexpr const char* kTaskCompleteSound = "TaskCompleteSnd";
constexpr const char* kFailedSound = "MissionFailedSnd";
constexpr const char* kCompleteSound = "MissionCompleteSnd";

void playEffect(const char* sound) {
    SoundManager::instance().add(sound, SoundManager::SFX);
}
}  // namespace

TaskList::TaskList(const std::string& title) : _bg(libraryClip(SYMBOL)) {
    if (auto field = _bg ? _bg->child<platform::TextField>("nameTxt") : nullptr) {
        field->setText(title);
    }
}

std::shared_ptr<platform::DisplayObject> TaskList::bg() const {
    return _bg;
}

// Linear search; ids stay unique because addTask looks here before it appends.
std::shared_ptr<Task> TaskList::_get(const std::string& taskId) const {
    for (const auto& task : _tasks) {
        if (task->id == taskId) {
            return task;
        }
    }
    return nullptr;
}

void TaskList::addTask(const std::string& taskId, const std::string& text, bool done) {
    auto task = _get(taskId);
    if (!task) {
        task = std::make_shared<Task>(taskId);
        if (_bg && task->bg) {
            _bg->addChild(task->bg);
        }
        // Kept even when there is no clip to show, so later calls can still find the task and its
        // state.
        _tasks.push_back(task);
    }
    task->setText(text);
    task->setComplete(done);
    _lineupTasks();
}

void TaskList::_lineupTasks() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (const auto& line = _tasks[i]->bg) {
            // Only y is set, from the index: the third line sits at 10 + 25 * 2 = 60. A task
            // without a clip still takes up its step.
            line->setPosition(line->x(), FIRST_LINE_Y + offset * static_cast<double>(i));
        }
    }
}

void TaskList::setTaskComplete(const std::string& taskId, bool done) {
    const auto task = _get(taskId);
    if (!task) {
        return;
    }
    // The sound belongs to this call; addTask with `done` set marks the line silently.
    if (done) {
        playEffect(kTaskCompleteSound);
    }
    task->setComplete(done);
}

void TaskList::removeTasks() {
    for (auto it = _tasks.rbegin(); it != _tasks.rend(); ++it) {
        if (const auto& line = (*it)->bg) {
            // The panel holds the lines as children of its own, so clearing the vector alone would
            // leave them on show.
            line->removeFromParent();
        }
    }
    _tasks.clear();
}

void TaskList::setFailed() {
    // With the tasks gone, a later setTaskComplete finds no id and returns before its sound.
    removeTasks();
    _failed = true;
    playEffect(kFailedSound);
    if (_bg) {
        _bg->gotoAndPlay("failed");
    }
}

// With `done` false this only stores the state and turns the mark off; the sound and the jump to
// frame 1 are for completion.
void TaskList::setComplete(bool done) {
    _complete = done;
    auto mark = _bg ? _bg->child<platform::MovieClip>("complete") : nullptr;
    if (done) {
        playEffect(kCompleteSound);
    }
    if (mark) {
        showDoneMark(*mark, done);
    }
    if (done && _bg) {
        _bg->gotoAndStop(1);
    }
}

void TaskList::sendHelp() {
    const auto& challenges = RocketInfo::info().challenges;
    if (const auto selected = challenges ? challenges->selectedChallange() : nullptr) {
        selected->sendHelp(true);
    }
}

}  // namespace velmorra
