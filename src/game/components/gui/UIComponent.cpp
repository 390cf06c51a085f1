/*
 * Runs the gauges of the in-flight display. The constructor finds the message layers and puts the
 * window into its starting state, onAdd attaches the hit-point bar and makes the help page, and
 * onTick then reads the rocket's components and the flight's statistics and writes them into the
 * window's parts. Parts are looked up through part(), which gives null without a window, so
 * callers test the result and skip. The hit-point bar is not refreshed by the tick but by calls of
 * updateRocketHealth. onRemove takes the attachments off again and drops the window last.
 */
#include "game/components/gui/UIComponent.h"

#include <algorithm>
#include <cmath>

#include "game/components/forHelp/FlightHelpPage.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/gui/RocketLink.h"
#include "game/components/gui/TaskListPanel.h"
#include "game/components/gui/UIComponentParts.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/display/MessageManager.h"
#include "upg_ach_game/player/Stat.h"
#include "upg_ach_game/screens/DigitCounter.h"

namespace velmorra {

namespace {
constexpr platform::Rgb kHpGreen = 0x00ff00;
// Needles sweep this many degrees from their rest angle up to the speed cap.
constexpr double kNeedleRest = -225;
// Half the speed cap puts a needle at -225 + 270 * 0.5 = -90 degrees, the full cap at 45.
constexpr double kNeedleSweep = 270;
// The fuel needles' travel, px: rest y and length of the scale.
constexpr double kFuelRest = -10;
constexpr double kFuelTravel = 130;
constexpr double kBoosterFuelRest = -8;
constexpr double kBoosterFuelTravel = 145;
// The booster heat needle, degrees.
constexpr double kHeatRest = -135;
constexpr double kHeatSweep = 250;
/// Ticks of a lightning shutdown over which the shock icon fades out.
constexpr double kShockFadeTicks = 15;

// Keeps a needle or fill on its scale when the ratio leaves it: -0.2 becomes 0 and 1.3 becomes 1.
double unit(double value) {
    return std::clamp(value, 0.0, 1.0);
}
}  // namespace

UIComponent::UIComponent(std::shared_ptr<platform::MovieClip> window)
    : gameWindow(std::move(window)), _parts(std::make_unique<Parts>()) {
    if (auto* stage = gameWindow ? gameWindow->stage() : nullptr) {
        stage->setMultitouchMode(platform::MultitouchInputMode::TouchPoint);
    }
    _layerEffects = part<platform::Sprite>("gameLayer.layerEffects");
    _layerMessages = part<platform::Sprite>("gameLayer.layerMessages");

    _messenger = std::make_unique<MessageManager>();
    // The layers have to be looked up before this point, or the queue would get no parent to draw
    // into.
    if (_layerMessages) {
        _messenger->addParent(*_layerMessages);
    }
    _messenger->setX(MESSAGE_POSITION.x);
    _messenger->setY(MESSAGE_POSITION.y);
    _messenger->setDisplayType(MessageManager::TY_QUERRY);

    _hpBarGreen = std::make_shared<platform::Shape>();
    _hpBarGreen->setName("hpBar");
    _hpBarGreen->graphics().fillRect({HP_BAR_X, HP_BAR_Y, HP_BAR_W, HP_BAR_H}, kHpGreen);
    // Hidden until onAdd has put the bar into its holder and set its height.
    _hpBarGreen->setVisible(false);

    restPanels();
    resetHeight();
    updateHeightDisplay();
    clearBuffsPanel();
}

UIComponent::~UIComponent() = default;

double UIComponent::panelRestX(std::string_view name) const {
    const auto panel = gameWindow ? gameWindow->getChildByName(name) : nullptr;
    if (!panel) {
        return 0;
    }
    const auto art = gameWindow->artPosition(name);
    return art ? art->x : panel->x();
}

void UIComponent::restPanels() {
    for (const char* name : {HEIGHT_PANEL, HP_PANEL}) {
        if (const auto panel = gameWindow ? gameWindow->getChildByName(name) : nullptr) {
            panel->setX(panelRestX(name));
        }
    }
}

void UIComponent::onAdd() {
    if (auto holder = part<platform::DisplayObjectContainer>("hpPanel.barHolder")) {
        holder->addChild(_hpBarGreen);
    }
    updateRocketHealth();
    // Replaces the height the refresh above has just set, so a flight starts with a full bar; the
    // next updateRocketHealth shows the real hit points.
    setBarHeight(HP_BAR_H);
    _hpBarGreen->setVisible(true);
    wireTouch(true);
    // The callback holds a bare this, so the page must not call it after the display is gone;
    // onRemove closes and drops the page.
    _help = std::make_shared<FlightHelpPage>(gameWindow, [this] { closedHelpByTap(); });
}

// The window outlives this component and serves the next flight, so whatever was added to it has
// to come off here. The window pointer goes last, because part() finds nothing once it is null.
void UIComponent::onRemove() {
    if (_help) {
        _help->close();
        _help.reset();
    }
    _hpBarGreen->removeFromParent();
    wireTouch(false);
    removeWidgets();
    if (_messenger) {
        _messenger->removeParent();
    }
    _layerEffects.reset();
    _layerMessages.reset();
    gameWindow.reset();
}

void UIComponent::onTick(double) {
    _messenger->update();
    updateNeedles();
    const GameStatistic& stats = _profile.statistic();
    // The amounts are added as fractions and converted once, so two sources of 0.5 show as 1
    // rather than as 0.
    const double earned = stats._moneyForTime->getValue() + stats._moneyForHeight->getValue() +
                          stats._moneyFromPickups->getValue() + stats._moneyForCheckPoints->getValue() +
                          stats._moneyForAchievements->getValue() + stats._moneyMisc->getValue();
    showMoney(platform::toInt32(earned));
    updateFuelGauges();
    updateBuffs();
}

void UIComponent::addMessage(const std::shared_ptr<platform::MovieClip>& clip) {
    if (clip) {
        _messenger->addMessage(clip);
    }
}

void UIComponent::updateNeedles() {
    const auto body = _body.get();
    if (!body) {
        return;
    }
    // Screen y grows downwards, so a climb has a negative v.y. The first needle shows the climb
    // alone and rests while the rocket falls; the second takes the length of the whole vector and
    // moves in a fall too.
    const platform::Point v = body->linearVelocity();
    const double cap = GameSettings::MAX_SPEED;
    if (auto needle = part(_parts->speedNeedle)) {
        needle->setRotation(kNeedleRest + kNeedleSweep * unit(-v.y / cap));
    }
    if (auto needle = part(_parts->realSpeedNeedle)) {
        needle->setRotation(kNeedleRest + kNeedleSweep * unit(std::hypot(v.x, v.y) / cap));
    }
}

void UIComponent::updateFuelGauges() {
    if (const auto engine = _engine.get()) {
        if (auto needle = part(_parts->fuelNeedle)) {
            // Subtracting moves the needle up. At half fuel it stands at -10 - 65 = -75.
            needle->setY(kFuelRest - platform::toInt32(engine->fuelPercent() * kFuelTravel));
        }
        showFill(_parts->fuelFill, engine->fuelPercent());
    }
    if (const auto boosters = _boosters.get()) {
        if (auto needle = part(_parts->boosterFuelNeedle)) {
            needle->setY(kBoosterFuelRest - platform::toInt32(boosters->fuelPercent() * kBoosterFuelTravel));
        }
        showFill(_parts->boosterFuelFill, boosters->fuelPercent());
        if (auto needle = part(_parts->heatNeedle)) {
            needle->setRotation(kHeatRest + kHeatSweep * boosters->heatPercent());
        }
    }
}

void UIComponent::showFill(const platform::DisplayPath<platform::DisplayObject>& kept, double fraction) {
    // The fill's art is as long as its needle's travel, drawn up from the needle's rest.
    if (auto fill = part(kept)) {
        // The clamp matters here, as a negative scale would mirror the art and one above 1 would
        // stretch it past the gauge.
        fill->setScaleY(unit(fraction));
    }
}

void UIComponent::showMoney(std::int64_t amount) {
    if (auto digits = part(_parts->moneyDigits)) {
        DigitCounter::show(*digits, amount, _shownMoney);
    }
}

void UIComponent::updateRocketHealth() {
    if (lockHP) {
        return;
    }
    const auto hp = RocketLink::hitPoints();
    // The bar height comes first in the product, which keeps the division in floating point: 50 of
    // 200 hit points give 150 * 50 / 200 = 37.5 px. Without hit points, or with a maximum of 0,
    // the bar gets a height of 1 px and nothing is divided.
    setBarHeight(hp && hp->maxHP > 0 ? HP_BAR_H * hp->hp / hp->maxHP : 1.0);
    _hpBarGreen->setVisible(true);
}

void UIComponent::setBarHeight(double height) {
    // The bar is drawn HP_BAR_H tall above its origin; scaling keeps its bottom edge in place.
    _hpBarGreen->setScaleY(std::max(height, 0.0) / HP_BAR_H);
}

void UIComponent::showFuelPanel() {
    if (auto panel = part<platform::MovieClip>("heightBar.fuel")) {
        // Plays from the label again on each call, so this belongs to a change of state and not to
        // a tick.
        panel->gotoAndPlay(std::string_view("show"));
    }
}

void UIComponent::hideFuelPanel() {
    if (auto panel = part<platform::MovieClip>("heightBar.fuel")) {
        panel->gotoAndPlay(std::string_view("hide"));
    }
}

void UIComponent::showBoosterPanel() {
    if (auto panel = part<platform::MovieClip>("heightBar.boosters")) {
        panel->gotoAndPlay(std::string_view("show"));
    }
}

void UIComponent::hideBoosterPanel() {
    if (auto panel = part<platform::MovieClip>("heightBar.boosters")) {
        panel->gotoAndPlay(std::string_view("hide"));
    }
}

void UIComponent::clearBuffsPanel() {
    for (const auto& kept : _parts->buffIcons) {
        if (auto icon = part(kept)) {
            icon->setAlpha(0);
        }
    }
}

void UIComponent::updateBuffs() {
    // Starts from a blank panel, so an icon lit on the last tick goes dark as soon as its cause
    // has ended.
    clearBuffsPanel();
    if (!_buffs.get()) {
        return;
    }
    // Relies on the order of buffIcons in Parts, where the shock icon is the last entry.
    auto icon = part(_parts->buffIcons.back());
    if (!icon) {
        return;
    }
    const auto engine = _engine.get();
    icon->setVisible(true);
    // Fully opaque while 15 or more ticks of the shutdown remain, then fading: 6 ticks left give
    // an alpha of 0.4, none left give 0.
    icon->setAlpha(engine ? unit(engine->shutdownTimer() / kShockFadeTicks) : 0.0);
}

}  // namespace velmorra
