/*
 * Drives three phases from one countdown: above zero the music fades, at exactly zero the result
 * clip opens, and below zero the clip is stepped until its last frame and passed to a new
 * GameResultComponent. The _opened flag is set only when the display was found at zero; otherwise
 * later ticks do nothing.
 */
#include "game/components/gameEnd/DelayBeforeResultComponent.h"

#include <limits>

#include "game/components/forObjects/WorldLinks.h"
#include "game/components/gameEnd/GameResultComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/UIComponent.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {
constexpr double kResultX = 300;
constexpr double kResultY = 270;
constexpr std::int32_t kForever = std::numeric_limits<std::int32_t>::max();

double musicVolume() {
    const auto music = SoundManager::instance().getGroup(SoundManager::MUSIC);
    return music ? music->volume() : 1.0;
}

/// The rocket, or its head, ended under 195 px of altitude.
bool landedLow() {
    const auto body = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    return body && body->position().y > 0;
}
}  // namespace

DelayBeforeResultComponent::DelayBeforeResultComponent(std::int32_t ticks)
    : _delay(ticks), _volume(musicVolume()), _volumeStep(_volume / ticks) {}

void DelayBeforeResultComponent::onAdd() {
    if (landedLow()) {
        WorldLinks::submitToChallenge("landed");
    }
}

void DelayBeforeResultComponent::onTick(double) {
    --_delay;
    if (_delay > 0) {
        SoundManager::instance().setVolume(_delay * _volumeStep, SoundManager::MUSIC);
    } else if (_delay == 0) {
        openResultClip();
    } else if (_opened) {
        if (!_resultWindow || _resultWindow->currentFrame() >= _resultWindow->totalFrames()) {
            handOver();
        } else {
            _resultWindow->gotoAndStop(_resultWindow->currentFrame() + 1);
        }
    }
}

void DelayBeforeResultComponent::openResultClip() {
    SoundManager& sounds = SoundManager::instance();
    // The faded music is cleared before the volume goes back up, so it is not heard again at full
    // strength, and the menu music starts at the original level.
    sounds.clear(SoundManager::MUSIC);
    sounds.setVolume(_volume, SoundManager::MUSIC);
    const auto ui = platform::lookup<UIComponent>("game", "ui");
    if (!ui) {
        Zylo::log("ERROR: ui not found in delay component 1");
        return;
    }
    _opened = true;
    _resultWindow = libraryClip("img.gui.result.ResultAnimMov");
    sounds.add("lib.music.MenuMusic", SoundManager::MUSIC, 0, kForever);
    // With _opened already set, a missing clip only skips the animation: the next tick hands over
    // a null window.
    if (!_resultWindow) {
        return;
    }
    _resultWindow->setPosition(kResultX, kResultY);
    for (const char* hidden : {"window.bonusAnim", "window.end"}) {
        if (auto part = _resultWindow->descendant<platform::DisplayObject>(hidden)) {
            part->setVisible(false);
        }
    }
    if (ui->gameWindow) {
        ui->gameWindow->addChild(_resultWindow);
    }
}

void DelayBeforeResultComponent::handOver() {
    // Returning here keeps this component in place, so the next tick tries the handover again.
    if (!platform::lookup<UIComponent>("game", "ui")) {
        Zylo::log("ERROR: ui not found in delay component 2");
        return;
    }
    if (_resultWindow) {
        _resultWindow->stop();
    }
    const auto owner = entity();
    if (!owner) {
        return;
    }
    // The height is tested afresh, so the result follows where the body is now, not where it was
    // when the delay began.
    owner->addComponent(std::make_shared<GameResultComponent>(_resultWindow, landedLow()), "result");
    owner->removeComponent(*this);
}

}  // namespace velmorra
