// The in-flight display's altitude side: rolling digits, the score readout, the rocket icon on the
// height scale and the stage display with its checkpoint and record marks.
#include <string>
#include <tuple>

#include "game/builders/BgBuilder.h"
#include "game/components/forRocket/FlightStage.h"
#include "game/components/gui/UIComponent.h"
#include "game/components/gui/UIComponentParts.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/checkpoints/ChechpointsManager.h"
#include "info/checkpoints/Checkpoint.h"
#include "platform/assets/AssetLibrary.h"
#include "settings/GameSettings.h"
#include "upg_ach_game/player/Stat.h"
#include "upg_ach_game/screens/DigitCounter.h"

namespace velmorra {

namespace {
constexpr const char* kCheckpointMark = "img.gui.game.CheckpointBarImg";
constexpr const char* kRecordMark = "img.gui.game.RecordBarImg";
/// The marks' x on the height scale, px of the instrument panel.
constexpr double kMarkX = 110;
/// The rolling digits num1 to num4 and the place each one shows, in steps of 100 ft.
constexpr std::int32_t kRollingPlaces[] = {100000, 10000, 1000, 100};
// altitudeDigits holds one clip more than this, num0, which updateHeight handles apart from the
// rolling ones.
constexpr int kRollingDigits = 4;
/// num0 shows the two lowest digits of the steps as one clip.
constexpr std::int32_t kLowDigitsModulo = 100;
constexpr int kDigitBase = 10;

std::shared_ptr<platform::MovieClip> makeClip(const char* symbol) {
    return std::dynamic_pointer_cast<platform::MovieClip>(platform::AssetLibrary::instance().create(symbol));
}

// Turns a height into a y on the instrument panel. Higher is a smaller y: a bar position of 0
// gives 517, 0.5 gives 287 and 1 gives 57.
double scaleY(double heightPx) {
    return UIComponent::HEIGHT_BOTTOM -
           UIComponent::HEIGHT_SIZE * BgBuilder::getHeightBarPos(FlightStage::id(), heightPx);
}
}  // namespace

// Leaves _lastHeight alone. The two agree in the constructor, where _lastHeight is still 0;
// updateHeight decides from _lastHeight, not from the clips, which digits to roll.
void UIComponent::resetHeight() {
    for (const auto& kept : _parts->altitudeDigits) {
        if (auto digit = part(kept)) {
            digit->gotoAndStop(1);
        }
    }
}

void UIComponent::updateHeight(std::int32_t feet, std::int32_t pixels) {
    static_assert(std::tuple_size_v<decltype(Parts::altitudeDigits)> == kRollingDigits + 1);
    // From here on heights are whole steps: 12345 ft are 123 steps, so num1 shows 1 and num0 shows
    // 23.
    const std::int32_t h = feet / FEET_PER_STEP;
    for (int k = 0; k < kRollingDigits; ++k) {
        const std::int32_t place = kRollingPlaces[k];
        const std::int32_t d = (h % (kDigitBase * place)) / place;
        const std::int32_t e = (_lastHeight % (kDigitBase * place)) / place;
        if (d == e) {
            continue;
        }
        // The places run from high to low and the clips from low to high, so k = 0 is num4 and k =
        // 3 is num1.
        auto digit = part(_parts->altitudeDigits[kRollingDigits - k]);
        if (!digit) {
            continue;
        }
        // Plays just the last step towards the new digit, whatever the distance: 1 to 5 plays
        // t4_5, and 9 to 0 counts as a fall and plays t1_0. For heights from 0 up, both digits in
        // the label stay within 0 to 9.
        const std::int32_t from = d > e ? d - 1 : d + 1;
        digit->gotoAndPlay(std::string_view("t" + std::to_string(from) + "_" + std::to_string(d)));
    }
    if (auto low = part(_parts->altitudeDigits[0])) {
        // Frame 1 shows 0, like every other digit clip.
        low->gotoAndStop(1 + h % kLowDigitsModulo);
    }
    if (auto icon = part(_parts->rocketIcon)) {
        // The icon follows the height in pixels, the unit the scale and its marks use, while the
        // digits follow feet.
        icon->setY(scaleY(pixels));
    }
    // Stored after the loop, which needs the previous height for its comparison.
    _lastHeight = h;
    // Widened before the multiplication so that the product cannot overflow 32 bits; 123 steps
    // show as 4182.
    showMoneyBv(static_cast<std::int64_t>(h) * SCORE_FACTOR);
}

void UIComponent::showMoneyBv(std::int64_t value) {
    if (auto digits = part(_parts->scoreDigits)) {
        DigitCounter::show(*digits, value, _shownScore);
    }
}

void UIComponent::updateHeightDisplay() {
    const std::string& stage = FlightStage::current();
    if (auto display = part<platform::MovieClip>("heightBar.heightDisplay")) {
        display->gotoAndStop(std::string_view(stage));
    }
    auto bar = part<platform::DisplayObjectContainer>("heightBar");
    auto& checkpoints = *RocketInfo::info().checkpt;
    checkpoints.clearCheckpoints();
    if (!bar) {
        return;
    }
    // The pointer is null when the stage has no checkpoint list.
    if (auto* pending = checkpoints.getCheckpoints(stage)) {
        for (const auto& checkpoint : *pending) {
            if (auto mark = makeClip(kCheckpointMark)) {
                placeMark(*mark, checkpoint->height);
                bar->addChild(mark);
                // Hands the mark to its checkpoint, since the display itself keeps no pointer to
                // it.
                checkpoint->setImage(mark);
            }
        }
    }
    // The record is kept in feet; dividing gives pixels, the unit of the stage heights below and
    // of placeMark.
    const double record = RocketInfo::statistic().maxHeight->getValue() / GameSettings::PX_TO_FT;
    if (record <= 0) {
        return;
    }
    const bool belowTop = (stage == FlightStage::SKY && record < BgBuilder::instance().getHeight(stage)) ||
                          (stage == FlightStage::SPACE && record < BgBuilder::instance().getHeight(stage));
    if (!belowTop) {
        return;
    }
    // The clip is made and added once, and later calls just move it, so there is one record mark
    // at most.
    if (!_recordImage) {
        _recordImage = makeClip(kRecordMark);
        if (!_recordImage) {
            return;
        }
        bar->addChild(_recordImage);
    }
    placeMark(*_recordImage, record);
}

void UIComponent::placeMark(platform::DisplayObject& mark, double heightPx) const {
    mark.setPosition(kMarkX, scaleY(heightPx));
}

void UIComponent::hideRecord() {
    if (_recordImage) {
        // The clip is kept, and updateHeightDisplay moves it without making it visible, so the
        // mark stays hidden for the rest of the flight.
        _recordImage->setVisible(false);
    }
}

}  // namespace velmorra
