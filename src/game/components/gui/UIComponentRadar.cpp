// The radar's blips on the in-flight display. The radar itself decides what to show; the display only
// draws each blip into the disc `radar.bg`, whose origin is the rocket.
#include <cmath>
#include <numbers>

#include "game/components/gui/UIComponent.h"
#include "platform/assets/AssetLibrary.h"

namespace velmorra {

namespace {
/// Blip symbols by type code; codes not listed draw the obstacle blip.
struct Blip {
    std::int32_t type;
    const char* symbol;
};
constexpr Blip kBlips[] = {{1, "img.radar.MoneyRadarObj"},       {2, "img.radar.FuelRadarObj"},
                           {3, "img.radar.RepairRadarObj"},      {5, "img.radar.SpeedUpRadarObj"},
                           {6, "img.radar.AnomalyRadarInObj"},   {7, "img.radar.AnomalyRadarOutObj"},
                           {10, "img.radar.CheckpointRadarObj"}, {11, "img.radar.CheckpointArrowRadarObj"},
                           {12, "img.radar.ShtormRadarObj"}};
constexpr const char* kObstacleBlip = "img.radar.ObstacleRadarObj";
constexpr std::int32_t kCheckpointArrow = 11;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

const char* blipSymbol(std::int32_t type) {
    for (const Blip& blip : kBlips) {
        if (blip.type == type) {
            return blip.symbol;
        }
    }
    return kObstacleBlip;
}
}  // namespace

void UIComponent::clearRadar() {
    if (auto disc = part<platform::DisplayObjectContainer>("radar.bg")) {
        disc->removeChildren();
    }
}

void UIComponent::addObjToRadar(std::int32_t type, platform::Point offset) {
    auto disc = part<platform::DisplayObjectContainer>("radar.bg");
    auto blip = disc ? platform::AssetLibrary::instance().create(blipSymbol(type)) : nullptr;
    if (!blip) {
        return;
    }
    blip->setPosition(offset.x, offset.y);
    if (type == kCheckpointArrow) {
        blip->setRotation(std::atan2(offset.y, offset.x) * kDegreesPerRadian);
    }
    disc->addChild(blip);
}

}  // namespace velmorra
