/*
 * Gives a checkpoint its two endings: reached plays the bar mark and raises the shared
 * height-money factor, while clear only takes the mark away.
 */
#include "info/checkpoints/Checkpoint.h"

#include "info/checkpoints/HeightMoneyFactor.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "settings/GameSettings.h"

namespace velmorra {

namespace {
constexpr const char* kSky = "sky";
}

Checkpoint::Checkpoint(std::int32_t heightPx, std::int32_t money, const std::string& /*id*/)
    : height(heightPx), reward(money) {}

void Checkpoint::reached(const std::string& stage) {
    // The mark is held weakly and may already be gone; the factor is raised all the same.
    if (const auto mark = _image.lock()) {
        mark->play();
    }
    _image.reset();
    HeightMoneyFactor::instance().value +=
        stage == kSky ? GameSettings::MONEY_FOR_HEIGHT_MOD : GameSettings::MONEY_FOR_HEIGHT_SPACE_MOD;
}

void Checkpoint::clear() {
    if (const auto mark = _image.lock()) {
        if (auto* parent = mark->parent()) {
            parent->removeChild(*mark);
        }
    }
    _image.reset();
}

}  // namespace velmorra
