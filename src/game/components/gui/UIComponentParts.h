#pragma once

// The window parts the in-flight display sets every tick, kept between ticks.
#include <array>
#include <memory>

#include "game/components/gui/UIComponent.h"
#include "game/components/gui/WindowPart.h"
#include "platform/display/MovieClip.h"

namespace velmorra {

struct UIComponent::Parts {
    WindowPart<> speedNeedle{"heightBar.speedArrow"};
    WindowPart<> realSpeedNeedle{"heightBar.realSpeedArrow"};
    WindowPart<> fuelNeedle{"heightBar.fuel.fuel.fuelArrow"};
    WindowPart<> fuelFill{"heightBar.fuel.fuel.fuelFill"};
    WindowPart<> boosterFuelNeedle{"heightBar.boosters.boosters.fuelArrow"};
    WindowPart<> boosterFuelFill{"heightBar.boosters.boosters.fuelFill"};
    WindowPart<> heatNeedle{"heightBar.boosters.boosters.heatArrow"};
    /// The buff icons; the lightning shutdown's comes last.
    std::array<WindowPart<>, 5> buffIcons{
        WindowPart<>{"buffsPanel.spBuff"}, WindowPart<>{"buffsPanel.spDebuff"},
        WindowPart<>{"buffsPanel.spUpBuff"}, WindowPart<>{"buffsPanel.btnSpUpBuff"},
        WindowPart<>{"buffsPanel.shockBuff"}};
    WindowPart<platform::DisplayObjectContainer> moneyDigits{"moneyStr"};
    WindowPart<platform::DisplayObjectContainer> scoreDigits{"heightBar.altitude1"};
    /// The altitude's digit clips: num0 shows the two lowest digits of the steps, num1 to num4 roll.
    std::array<WindowPart<platform::MovieClip>, 5> altitudeDigits{
        WindowPart<platform::MovieClip>{"heightBar.altitude.num.num0"},
        WindowPart<platform::MovieClip>{"heightBar.altitude.num.num1"},
        WindowPart<platform::MovieClip>{"heightBar.altitude.num.num2"},
        WindowPart<platform::MovieClip>{"heightBar.altitude.num.num3"},
        WindowPart<platform::MovieClip>{"heightBar.altitude.num.num4"}};
    WindowPart<> rocketIcon{"heightBar.rocketIcon"};
};

template <class T>
std::shared_ptr<T> UIComponent::part(const WindowPart<T>& kept) const {
    return gameWindow ? kept.get(*gameWindow) : nullptr;
}

}  // namespace velmorra
