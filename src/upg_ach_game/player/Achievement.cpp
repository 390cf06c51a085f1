/*
 * Tracks an achievement's level against a list of thresholds and shows it as a frame of a clip.
 * check() compares a value with the next threshold, and both it and load() change the level
 * through levelUp(), which also refreshes the clip and the dependent values. The clip is held
 * weakly, so levels keep counting when it is gone, and activate() can then bind a new one.
 */
#include "upg_ach_game/player/Achievement.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "support/data/UserData.h"
#include "upg_ach_game/player/StoredValues.h"

namespace velmorra {

namespace {
constexpr const char* kNameText = "nameTxt";
}

Achievement::Achievement(std::string id) : _name(std::move(id)) {}

Achievement::~Achievement() = default;

void Achievement::activate(platform::DisplayObjectContainer& container) {
    if (_image.expired()) {
        const auto clip = container.child<platform::MovieClip>(_name);
        if (!clip) {
            return;
        }
        _image = clip;
        if (const auto text = clip->child<platform::TextField>(kNameText)) {
            text->setText(name);
        }
    }
    showLevel();
}

// With thresholds {0, 10, 50}, level 0 gives 10 and level 2 gives 0, which check() takes as
// nothing left to reach.
std::int32_t Achievement::upgradeCost() const {
    const auto next = static_cast<std::size_t>(_curLevel) + 1;
    return next < _levels.size() ? _levels[next] : 0;
}

void Achievement::check(double value) {
    const std::int32_t threshold = upgradeCost();
    // Written as a negated comparison so that NaN is refused too. One call gains at most one
    // level, however large the value.
    if (threshold <= 0 || !(value >= threshold)) {
        return;
    }
    levelUp();
    onLevelUp();
    if (_callback) {
        // Runs a copy, so the callback may replace or clear _callback while it is running.
        Callback call = _callback;
        call(*this);
    }
}

void Achievement::activateMouseActions(MouseAction over, MouseAction leave) {
    const auto clip = _image.lock();
    if (!clip) {
        return;
    }
    if (over) {
        _onOver = std::move(over);
        clip->addEventListener(platform::TouchEvent::MOUSE_OVER, shared_from_this(),
                               &Achievement::onOverCallback);
    }
    if (leave) {
        _onLeave = std::move(leave);
        clip->addEventListener(platform::TouchEvent::MOUSE_OUT, shared_from_this(),
                               &Achievement::onLeaveCallback);
    }
}

void Achievement::deactivaMouseActions() {
    if (const auto clip = _image.lock()) {
        clip->removeEventListener(platform::TouchEvent::MOUSE_OVER, this, &Achievement::onOverCallback);
        clip->removeEventListener(platform::TouchEvent::MOUSE_OUT, this, &Achievement::onLeaveCallback);
    }
    _onOver = nullptr;
    _onLeave = nullptr;
}

void Achievement::onOverCallback(platform::Event& event) {
    if (_onOver) {
        _onOver(*this, &event);
    }
}

void Achievement::onLeaveCallback(platform::Event& event) {
    if (_onLeave) {
        _onLeave(*this, &event);
    }
}

void Achievement::save() {
    UserData::instance().setData(_name, _curLevel);
}

void Achievement::load() {
    const auto last = static_cast<std::int32_t>(_levels.size()) - 1;
    // A stored 7 with three levels becomes 2. _levels must be filled first, since std::clamp needs
    // an upper bound of at least 0. Neither onLevelUp() nor the callback runs for a loaded level.
    levelUp(std::clamp(stored::integer(_name, 0), 0, last));
}

bool Achievement::isComplete() const {
    return _curLevel == static_cast<std::int32_t>(_levels.size()) - 1;
}

void Achievement::levelUp(std::int32_t level) {
    // A negative level means one step up. There is no upper limit here; check() stops at the last
    // level itself.
    _curLevel = level >= 0 ? level : _curLevel + 1;
    showLevel();
    updateValues();
}

void Achievement::showLevel() const {
    if (const auto clip = _image.lock()) {
        // Levels count from 0 and frames from 1.
        clip->gotoAndStop(_curLevel + 1);
    }
}

}  // namespace velmorra
