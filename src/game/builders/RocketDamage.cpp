/*
 * Turns a part's remaining hit points into a frame of its picture clip. Both operations first
 * change the hit points in the state shared with RocketBuilder, then hand them to show, which
 * finds the clip by part name and does nothing when there is none.
 */
#include "game/builders/RocketDamage.h"

#include <algorithm>

#include "game/builders/RocketBuilder.h"
#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"

namespace velmorra {

namespace {

/// The frame of a clip of `frames` frames for a part at `hp` of `maxHP`: frame 1 at full hit points,
/// the last at none or fewer.
int damageFrame(int frames, double hp, double maxHP) {
    // With 4 frames, 50 of 100 hit points give 4 - 2 = frame 2. Full points give 0, which the
    // clamp lifts to 1; negative points would run past the last frame without it.
    const int frame = frames - platform::toInt32(frames * hp / maxHP);
    return std::clamp(frame, 1, std::max(frames, 1));
}

void show(const RocketBuilder::State& s, const std::string& partName, double hp, double maxHP) {
    const auto clip = s.images.find(partName);
    if (clip == s.images.end() || !clip->second) {
        return;
    }
    const int frames = clip->second->totalFrames();
    // A maximum of zero, also used by damagePart for a part without one, shows the last frame and
    // avoids the division.
    clip->second->gotoAndStop(maxHP == 0.0 ? frames : damageFrame(frames, hp, maxHP));
}

}  // namespace

void RocketDamage::damagePart(const std::string& partName, double amount) {
    RocketBuilder::State& s = RocketBuilder::state();
    const auto hp = s.partsHP.find(partName);
    if (hp == s.partsHP.end()) {
        return;
    }
    hp->second -= amount;
    const auto max = s.partsMaxHP.find(partName);
    const double wholeMax = max == s.partsMaxHP.end() ? 0.0 : platform::toInt32(max->second);
    show(s, partName, platform::toInt32(hp->second), wholeMax);
}

void RocketDamage::setAllPartsDamaged(double fraction) {
    RocketBuilder::State& s = RocketBuilder::state();
    for (const auto& [partName, clip] : s.images) {
        const auto hp = s.partsHP.find(partName);
        const auto max = s.partsMaxHP.find(partName);
        if (hp == s.partsHP.end() || max == s.partsMaxHP.end()) {
            continue;
        }
        const double cap = max->second * fraction;
        // With a maximum of 80 and a fraction of 0.5 the cap is 40: 60 drops to 40, while 30
        // stays.
        if (hp->second > cap) {
            hp->second = cap;
            show(s, partName, hp->second, max->second);
        }
    }
}

}  // namespace velmorra
