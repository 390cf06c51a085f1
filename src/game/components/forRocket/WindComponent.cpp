/*
 * Cycles between pauses and gusts through _delay: a positive value counts down a pause, zero draws
 * a gust, and -1 lasts until _duration is used up and a new pause is drawn. A pause counts down
 * whatever the rocket's height, while drawing and blowing wait for a rocket that is high enough. A
 * gust changes the body's rotation directly and applies no force.
 */
#include "game/components/forRocket/WindComponent.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/components/misc/WindArrowsComponent.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/Tools.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {

struct ListedBand {
    std::int32_t band;
    WindComponent::Range range;
};

/// Each listed band covers the ones above it up to the next listed one.
constexpr std::array<ListedBand, 6> kBands{{
    {0, {0, 0}},
    {1, {0.05, 0.3}},
    {3, {0.1, 0.35}},
    {6, {0.15, 0.4}},
    {7, {0.2, 0.5}},
    {9, {0, 0}},
}};

constexpr std::array<const char*, 4> kGustSounds{"lib.sounds.WindSnd", "lib.sounds.WindSnd2",
                                                 "lib.sounds.WindSnd3", "lib.sounds.WindSnd4"};

/// The nose's direction, degrees, with 0 pointing right, is the rotation less a quarter turn.
constexpr double kQuarterTurn = 90;

double draw() {
    return platform::Random::shared().next();
}

std::int32_t drawTicks(std::int32_t spread) {
    // The product is truncated, so for a draw below 1 a spread of 30 gives 0 to 29.
    return platform::toInt32(draw() * spread);
}

}  // namespace

WindComponent::WindComponent() : TickedComponent(0.0) {}

std::int32_t WindComponent::bandAt(double y) {
    return std::max(0, platform::toInt32(-y / BAND_HEIGHT));
}

WindComponent::Range WindComponent::rangeOf(std::int32_t band) {
    Range range;
    for (const ListedBand& listed : kBands) {
        // Rows must stay in ascending order, because the last match wins: band 4 passes rows 0, 1
        // and 3 and ends with 0.1 to 0.35.
        if (listed.band <= band) {
            range = listed.range;
        }
    }
    return range;
}

void WindComponent::onTick(double /*tickSeconds*/) {
    if (_delay > 0) {
        --_delay;
        return;
    }
    const auto body = _rocket.get();
    if (!body || body->position().y > LOW_Y) {
        return;
    }
    if (_delay == 0) {
        startGust(body->position().y);
        // In a calm band startGust leaves a long positive pause here. Going on would find no
        // duration left and replace that pause with a short one.
        if (_delay != -1) {
            return;
        }
    }
    if (_duration > 0) {
        --_duration;
        blow(*body);
    } else {
        WindArrowsComponent::hide();
        _delay = drawTicks(DELAY_MOD) + MIN_DELAY;
    }
}

void WindComponent::startGust(double y) {
    const std::int32_t band = bandAt(y);
    // The limits are kept between gusts and looked up again only when the band differs; the
    // initial -1 matches no band, so the first draw always looks them up.
    if (band != lastJ) {
        lastJ = band;
        const Range range = rangeOf(band);
        _minPower = range.minPower;
        _maxPower = range.maxPower;
    }
    if (Range{_minPower, _maxPower}.calm()) {
        WindArrowsComponent::hide();
        _delay = CALM_DELAY + drawTicks(DELAY_MOD) + MIN_DELAY;
        return;
    }
    _duration = drawTicks(DUR_MOD) + MIN_DUR;
    power = _minPower + draw() * (_maxPower - _minPower);
    if (draw() < 0.5) {
        power = -power;
    }
    if (auto arrow = lookup<WindArrowsComponent>("Rocket", "windAr")) {
        arrow->updateWind(power);
    }
    // The index is held to the last entry, so even a draw of exactly 1 stays inside the array.
    const auto sound = static_cast<std::size_t>(drawTicks(static_cast<std::int32_t>(kGustSounds.size())));
    SoundManager::instance().add(kGustSounds[std::min(sound, kGustSounds.size() - 1)], SoundManager::SFX);
    _delay = -1;
}

void WindComponent::blow(platform::PhysicsBodyComponent& body) {
    if (power == 0) {
        return;
    }
    double nose = Tools::modifyAngle(body.rotation() - kQuarterTurn);
    // The sign flips with the half the nose is in, so positive power moves it toward 0, the right,
    // from either side: at 0.2, a nose at -90 goes to -89.8 and one at 90 to 89.8.
    nose += nose < 0 ? power : -power;
    body.setRotation(nose + kQuarterTurn);
}

}  // namespace velmorra
