/*
 * Runs the end comic as a chain of display events, since its tick does nothing. Adding the
 * component freezes the sibling "statistic", puts the comic on the game window and registers two
 * click handlers: one turns pages, the other reacts to the button. The button leads through
 * destroy() to the component's removal, and onRemove() then hands the flight on to "res_delay".
 * That hand-over sits in onRemove(), so it does not depend on which path removed the component.
 */
#include "game/components/gameEnd/ShowEndComicsComponent.h"

#include <string>

#include "game/Game.h"
#include "game/components/gameEnd/DelayBeforeResultComponent.h"
#include "game/components/gameHelpers/HeightAnsStatisticComponent.h"
#include "game/components/gameHelpers/LibraryClip.h"
#include "game/components/gui/UIComponent.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"

namespace velmorra {

namespace {
// The realtime statistic counts ticks, so 95 ticks divide to 3 whole seconds.
constexpr std::int32_t kTicksPerSecond = 30;
constexpr std::int32_t kAfterComicTicks = 20;

// A child that the clip does not have is skipped.
void setVisible(const platform::MovieClip& clip, const char* child, bool visible) {
    if (auto part = clip.descendant<platform::DisplayObject>(child)) {
        part->setVisible(visible);
    }
}
}  // namespace

void ShowEndComicsComponent::onAdd() {
    hsShown = false;
    const auto ui = platform::lookup<UIComponent>("game", "ui");
    if (!ui) {
        return;
    }
    // Stopped before the clip is created, so the time printed later is the landing time and does
    // not grow while the player reads.
    if (auto statistic = sibling<HeightAnsStatisticComponent>("statistic")) {
        statistic->stop();
    }
    _comics = libraryClip("img.gui.EndComicsWindow");
    if (!_comics) {
        return;
    }
    // Both closing panels start hidden; onStep() reveals one of them after the last page.
    setVisible(*_comics, "warning", false);
    setVisible(*_comics, "score", false);
    const auto self = std::static_pointer_cast<ShowEndComicsComponent>(shared_from_this());
    if (auto button = _comics->descendant<platform::DisplayObject>("btn")) {
        button->addEventListener(platform::TouchEvent::CLICK, self, &ShowEndComicsComponent::onContinue);
    }
    if (ui->gameWindow) {
        ui->gameWindow->addChild(_comics);
    }
    _comics->addEventListener(platform::TouchEvent::CLICK, self, &ShowEndComicsComponent::onStep);
}

// With a clip of 4 frames shown from frame 1, three taps turn to frames 2, 3 and 4, and the fourth
// reveals the closing panel and stops listening for page taps. The time is written on every tap,
// so it is already in place when the panel appears.
void ShowEndComicsComponent::onStep(platform::Event&) {
    if (auto text = _comics->descendant<platform::TextField>("score.score")) {
        text->setText(std::to_string(RocketInfo::statistic().realtime() / kTicksPerSecond));
    }
    if (_comics->currentFrame() < _comics->totalFrames()) {
        _comics->gotoAndStop(_comics->currentFrame() + 1);
        return;
    }
    const auto parts = PartsManager::instance();
    // A missing parts manager counts as no power mode and gives the score panel.
    if (!parts || platform::toInt32(parts->getStat(PartStats::POWER_MODE, 0)) == 0) {
        setVisible(*_comics, "score", true);
        Game::needFocus() = false;
    } else {
        setVisible(*_comics, "warning", true);
    }
    hsShown = true;
    _comics->removeEventListener(platform::TouchEvent::CLICK, this, &ShowEndComicsComponent::onStep);
}

void ShowEndComicsComponent::onContinue(platform::Event&) {
    if (auto button = _comics->descendant<platform::DisplayObject>("btn")) {
        button->removeEventListener(platform::TouchEvent::CLICK, this, &ShowEndComicsComponent::onContinue);
    }
    destroy();
}

void ShowEndComicsComponent::destroy() {
    if (auto owner = entity()) {
        owner->removeComponent(*this);
    }
}

void ShowEndComicsComponent::onRemove() {
    if (_comics) {
        _comics->removeEventListener(platform::TouchEvent::CLICK, this, &ShowEndComicsComponent::onStep);
        _comics->removeFromParent();
    }
    const auto owner = entity();
    // An entity being destroyed must not get new components, and a flight already on its way to
    // the result must not start the delay twice.
    if (!owner || owner->isDestroyed() || owner->hasComponent("res_delay") || owner->hasComponent("result")) {
        return;
    }
    // The bookkeeper goes only here, after the comic has read the frozen time.
    owner->removeComponent("statistic");
    owner->addComponent(std::make_shared<DelayBeforeResultComponent>(kAfterComicTicks), "res_delay");
}

}  // namespace velmorra
