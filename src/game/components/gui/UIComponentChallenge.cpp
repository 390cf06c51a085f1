// The widgets a challenge puts on the in-flight display: gather bar, timer, task list and the speed
// race's warning. Without a challenge none of them is made.
#include <algorithm>
#include <string>

#include "game/components/gui/TaskListPanel.h"
#include "game/components/gui/UIComponent.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace velmorra {

namespace {
constexpr const char* kGatherBar = "img.gui.ChallangeGatherImg";
constexpr const char* kTimer = "img.gui.game.ChallangeTimerImg";
constexpr const char* kTaskHelpButton = "lib.help.ChalHelpBtn";
constexpr const char* kTooHigh = "lim.messages.TooHighForSpeedRaceMov";
constexpr platform::Point kGatherBarPosition{300, 3};
constexpr platform::Point kTimerPosition{280, -58};
constexpr platform::Point kTooHighPosition{270, 230};
/// The task list sits this far below the radar's y, px, give or take half the radar's height.
constexpr double kTaskListGap = 30;
constexpr double kTaskHelpX = 165;
constexpr double kTaskHelpRaise = 3;
// 60 seconds of 30 ticks; the two tick constants have to change together.
constexpr std::int32_t kTicksPerMinute = 1800;
constexpr std::int32_t kTicksPerSecond = 30;
constexpr std::int32_t kTwoDigits = 10;

// Gives null when the library yields nothing for the symbol or something other than a movie clip,
// so callers test the result before they place it.
std::shared_ptr<platform::MovieClip> makeClip(const char* symbol) {
    return std::dynamic_pointer_cast<platform::MovieClip>(platform::AssetLibrary::instance().create(symbol));
}
}  // namespace

std::string UIComponent::formatTime(std::int32_t ticks) {
    const std::int32_t minutes = ticks / kTicksPerMinute;
    // The remainder of the minute is cut to whole seconds: 2000 ticks are 1 minute and 200 ticks,
    // shown as 1:06.
    const std::int32_t seconds = (ticks % kTicksPerMinute) / kTicksPerSecond;
    return std::to_string(minutes) + ":" + (seconds < kTwoDigits ? "0" : "") + std::to_string(seconds);
}

void UIComponent::addGatherProgressBar() {
    // Assigning drops just the pointer to an earlier bar, which would stay on the window as its
    // child, so removeGatherProgressBar has to come before a second call.
    _gatherBar = makeClip(kGatherBar);
    if (_gatherBar && gameWindow) {
        _gatherBar->setPosition(kGatherBarPosition.x, kGatherBarPosition.y);
        gameWindow->addChild(_gatherBar);
    }
}

void UIComponent::removeGatherProgressBar() {
    if (_gatherBar) {
        _gatherBar->removeFromParent();
        _gatherBar.reset();
    }
}

void UIComponent::showGatherProgress() {
    if (_gatherBar) {
        _gatherBar->setVisible(true);
    }
}

void UIComponent::hideGatheProgress() {
    if (_gatherBar) {
        // The clip stays on the window and keeps its frame, so showGatherProgress brings it back
        // as it was.
        _gatherBar->setVisible(false);
    }
}

void UIComponent::updateGatherProgressBar(double fraction) {
    if (_gatherBar) {
        const int frame = static_cast<int>(_gatherBar->totalFrames() * std::clamp(fraction, 0.0, 1.0));
        // Frames count from 1, so a fraction of 0 is lifted to frame 1. With 40 frames, 0.5 stops
        // on frame 20 and 1.0 on frame 40.
        _gatherBar->gotoAndStop(std::clamp(frame, 1, _gatherBar->totalFrames()));
    }
}

void UIComponent::addTimer() {
    _timer = makeClip(kTimer);
    if (_timer && _layerEffects) {
        // The position is relative to the effects layer, unlike the gather bar's, which is
        // relative to the window.
        _timer->setPosition(kTimerPosition.x, kTimerPosition.y);
        _layerEffects->addChild(_timer);
    }
}

void UIComponent::updateTimer(std::int32_t ticks) {
    if (auto text = _timer ? _timer->descendant<platform::TextField>("txt.timeTxt") : nullptr) {
        text->setText(formatTime(ticks));
    }
}

void UIComponent::removeTimer() {
    if (_timer) {
        _timer->removeFromParent();
        _timer.reset();
    }
}

void UIComponent::timeAddedToTimer() {
    if (_timer) {
        // Runs the clip's own animation on from its current frame; the time shown changes through
        // updateTimer alone.
        _timer->play();
    }
}

void UIComponent::addTaskList(std::shared_ptr<TaskListPanel> list) {
    // The list is kept even when it has no panel or there is no layer to put it on, so later marks
    // and help requests still reach it.
    _taskList = std::move(list);
    auto panel = _taskList ? _taskList->bg() : nullptr;
    if (!panel || !_layerEffects) {
        return;
    }
    double y = 0;
    if (auto radar = part("radar")) {
        const double half = radar->height() / 2;
        // With the radar at y 100 and 80 px high, the list goes to 170 while the radar is visible
        // and to 90 while it is hidden. This is worked out once, so a radar shown or hidden later
        // does not move the list.
        y = radar->y() + kTaskListGap + (radar->visible() ? half : -half);
    }
    panel->setPosition(0, y);
    _layerEffects->addChild(panel);
    _tastHelpBtn = platform::AssetLibrary::instance().create(kTaskHelpButton);
    if (_tastHelpBtn) {
        _tastHelpBtn->setPosition(kTaskHelpX, y - kTaskHelpRaise);
        _layerEffects->addChild(_tastHelpBtn);
        // shared_from_this needs the component to be owned by a shared pointer already, so a task
        // list cannot be added from the constructor. removeWidgets takes the listener off again.
        _tastHelpBtn->addEventListener(platform::TouchEvent::CLICK,
                                       std::static_pointer_cast<UIComponent>(shared_from_this()),
                                       &UIComponent::onTaskHelp);
    }
}

void UIComponent::onTaskHelp(platform::Event&) {
    if (_taskList) {
        _taskList->sendHelp();
    }
}

void UIComponent::updateTaskList(const std::string& taskId, bool done, bool listComplete) {
    if (!_taskList) {
        return;
    }
    // A false listComplete leaves the list's overall mark as it is; this call can set that mark
    // but not clear it.
    if (listComplete) {
        _taskList->setComplete(true);
    }
    _taskList->setTaskComplete(taskId, done);
}

void UIComponent::setTaskListFailed() {
    if (_taskList) {
        _taskList->setFailed();
    }
}

// The warning is returned hidden and stopped, and the display keeps no pointer to it, so showing
// it and taking it away are up to the caller. The result may be null, or a clip without a parent
// when there is no effects layer.
std::shared_ptr<platform::MovieClip> UIComponent::addTooHighForSpeedRace() {
    auto warning = makeClip(kTooHigh);
    if (warning && _layerEffects) {
        warning->setPosition(kTooHighPosition.x, kTooHighPosition.y);
        warning->setVisible(false);
        warning->stop();
        _layerEffects->addChild(warning);
    }
    return warning;
}

void UIComponent::removeWidgets() {
    removeTimer();
    if (_taskList) {
        // The panel is asked of the list, so it has to come off the layer before the list is
        // dropped.
        if (auto panel = _taskList->bg()) {
            panel->removeFromParent();
        }
        _taskList.reset();
    }
    if (_tastHelpBtn) {
        // Without this the button would keep its listener for a component that is being removed.
        _tastHelpBtn->removeListenersOf(this);
        _tastHelpBtn->removeFromParent();
        _tastHelpBtn.reset();
    }
    if (_recordImage) {
        _recordImage->removeFromParent();
        _recordImage.reset();
    }
    removeGatherProgressBar();
}

}  // namespace velmorra
