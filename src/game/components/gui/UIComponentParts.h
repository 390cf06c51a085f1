/*
 * Keeps the dotted paths of window parts as DisplayPath objects, along with the part() overload
 * that resolves one against the current window. UIComponent holds a single Parts behind a pointer,
 * and its gauge and altitude code passes the members to part() in place of a path string.
 */
#pragma once

// The window parts the in-flight display sets every tick, kept between ticks.
#include <array>
#include <memory>

#include "game/components/gui/UIComponent.h"
#include "platform/display/DisplayPath.h"
#include "platform/display/MovieClip.h"

namespace velmorra {

// Declared privately in UIComponent and defined here, so the constructor and destructor have to be
// compiled where this header is included.
struct UIComponent::Parts {
    platform::DisplayPath<> speedNeedle{"heightBar.speedArrow"};
    platform::DisplayPath<> realSpeedNeedle{"heightBar.realSpeedArrow"};
    // The outer fuel clip is the one showFuelPanel plays; the needle sits in the clip of the same
    // name inside it.
    platform::DisplayPath<> fuelNeedle{"heightBar.fuel.fuel.fuelArrow"};
    platform::DisplayPath<> fuelFill{"heightBar.fuel.fuel.fuelFill"};
    platform::DisplayPath<> boosterFuelNeedle{"heightBar.boosters.boosters.fuelArrow"};
    platform::DisplayPath<> boosterFuelFill{"heightBar.boosters.boosters.fuelFill"};
    platform::DisplayPath<> heatNeedle{"heightBar.boosters.boosters.heatArrow"};
    /// The buff icons; the lightning shutdown's comes last.
    std::array<platform::DisplayPath<>, 5> buffIcons{
        platform::DisplayPath<>{"buffsPanel.spBuff"}, platform::DisplayPath<>{"buffsPanel.spDebuff"},
        platform::DisplayPath<>{"buffsPanel.spUpBuff"}, platform::DisplayPath<>{"buffsPanel.btnSpUpBuff"},
        platform::DisplayPath<>{"buffsPanel.shockBuff"}};
    platform::DisplayPath<platform::DisplayObjectContainer> moneyDigits{"moneyStr"};
    // Fed by showMoneyBv with the altitude steps times SCORE_FACTOR, not with the altitude itself.
    platform::DisplayPath<platform::DisplayObjectContainer> scoreDigits{"heightBar.altitude1"};
    /// The altitude's digit clips: num0 shows the two lowest digits of the steps, num1 to num4 roll.
    std::array<platform::DisplayPath<platform::MovieClip>, 5> altitudeDigits{
        platform::DisplayPath<platform::MovieClip>{"heightBar.altitude.num.num0"},
        platform::DisplayPath<platform::MovieClip>{"heightBar.altitude.num.num1"},
        platform::DisplayPath<platform::MovieClip>{"heightBar.altitude.num.num2"},
        platform::DisplayPath<platform::MovieClip>{"heightBar.altitude.num.num3"},
        platform::DisplayPath<platform::MovieClip>{"heightBar.altitude.num.num4"}};
    platform::DisplayPath<> rocketIcon{"heightBar.rocketIcon"};
};

// A template defined outside the class header, so a file that passes a kept path has to include
// this one. Once onRemove has dropped the window the result is null, whatever the path found
// before.
template <class T>
std::shared_ptr<T> UIComponent::part(const platform::DisplayPath<T>& kept) const {
    return gameWindow ? kept.get(*gameWindow) : nullptr;
}

}  // namespace velmorra
