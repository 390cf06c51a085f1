/*
 * Drives the opening of a flight from a tick counter and the countdown clip, which run side by
 * side. The counter fires each one-time action by an exact match, while the clip's last frame
 * decides when the rocket starts. Because the start removes the component, an action set for tick
 * 10 needs a countdown of at least 10 frames. The constructor places the clip, onTick() advances
 * it, and startRocket() clears it away and hands over to the "ending" watcher.
 */
#include "game/components/gameHelpers/StartComponent.h"

#include <limits>

#include "game/builders/RocketBuilder.h"
#include "game/components/gameEnd/CheckForEndingComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/UIComponent.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {
constexpr double kCountScale = 2;
constexpr double kCountX = 220;
constexpr double kCountY = 300;
constexpr std::int32_t kForever = std::numeric_limits<std::int32_t>::max();

// Null both when there is no challenge manager and when no challenge is selected.
std::shared_ptr<BaseChallenge> selectedChallenge() {
    const auto& challenges = RocketInfo::info().challenges;
    return challenges ? challenges->selectedChallange() : nullptr;
}
}  // namespace

StartComponent::StartComponent(const std::shared_ptr<platform::DisplayObjectContainer>& messages)
    : _startCount(libraryClip("lib.messages.StartCountMov")) {
    if (!_startCount) {
        return;
    }
    _startCount->setScale(kCountScale);
    _startCount->setPosition(kCountX, kCountY);
    if (messages) {
        // Beneath the flight's messages, so a message shown during the countdown (a mission completed
        // at once, say) is not hidden behind the disc.
        messages->addChildAt(_startCount, 0);
    }
}

void StartComponent::onTick(double) {
    // Raised before the comparisons, so the first tick is number 1.
    ++frame;
    if (frame == HELP_TICK) {
        if (auto ui = platform::lookup<UIComponent>("game", "ui")) {
            ui->showHelp("help1");
            if (GameSettings::mouseControll()) {
                ui->showHelp("mouse");
            }
        }
    }
    if (frame == CHALLENGE_HELP_TICK) {
        if (auto challenge = selectedChallenge()) {
            challenge->sendHelp();
        }
    }
    // The flight music is started only when no challenge is selected.
    if (frame == MUSIC_TICK && !selectedChallenge()) {
        SoundManager::instance().add("lib.music.GameMusic", SoundManager::MUSIC, 0, kForever);
    }
    if (frame == COUNT_SOUND_TICK) {
        SoundManager::instance().add("lib.sounds.StartCountSnd", SoundManager::SFX);
    }
    // Tested before stepping: a 90-frame countdown steps on ticks 1 to 89 and starts the rocket on
    // tick 90. Without a clip the rocket starts on the first tick.
    if (!_startCount || _startCount->currentFrame() >= _startCount->totalFrames()) {
        startRocket();
        return;
    }
    _startCount->gotoAndStop(_startCount->currentFrame() + 1);
}

// The rocket is started before the end watcher is added, so the watcher never ticks on a rocket
// still waiting for its start. The component removes itself last, and does so even when the
// display is missing.
void StartComponent::startRocket() {
    if (_startCount) {
        _startCount->stop();
        _startCount->removeFromParent();
    }
    RocketBuilder::startRocket();
    const auto owner = entity();
    const auto ui = platform::lookup<UIComponent>("game", "ui");
    if (!ui) {
        Zylo::log("ERROR: ui not found during rocket start");
    } else if (auto game = ui->entity()) {
        ui->updateRocketHealth();
        game->addComponent(std::make_shared<CheckForEndingComponent>(ui->gameWindow), "ending");
    }
    if (owner) {
        owner->removeComponent(*this);
    }
}

}  // namespace velmorra
