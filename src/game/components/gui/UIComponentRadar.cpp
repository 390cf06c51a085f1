// The radar's blips on the in-flight display. The radar itself decides what to show; the display only
// draws each blip into the disc `radar.bg`, whose origin is the rocket.
#include <cmath>

#include "game/components/gui/UIComponent.h"
#include "game/components/gui/radar/RadarObject.h"
#include "platform/assets/AssetLibrary.h"
#include "upg_ach_game/Zylotools.h"

namespace velmorra {

namespace {
/// Blip symbols by type code; codes not listed draw the obstacle blip.
struct Blip {
    std::int32_t type;
    const char* symbol;
};
constexpr Blip kBlips[] = {{RadarObject::MONEY, "img.radar.MoneyRadarObj"},
                           {RadarObject::FUEL, "img.radar.FuelRadarObj"},
                           {RadarObject::REPAIR, "img.radar.RepairRadarObj"},
                           {RadarObject::SPEED_UP, "img.radar.SpeedUpRadarObj"},
                           {RadarObject::ANOMALY_IN, "img.radar.AnomalyRadarInObj"},
                           {RadarObject::ANOMALY_OUT, "img.radar.AnomalyRadarOutObj"},
                           {RadarObject::CHECKPOINT, "img.radar.CheckpointRadarObj"},
                           {RadarObject::CHECKPOINT_ARROW, "img.radar.CheckpointArrowRadarObj"},
                           {RadarObject::SHOCK, "img.radar.ShtormRadarObj"}};
constexpr const char* kObstacleBlip = "img.radar.ObstacleRadarObj";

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
    if (type == RadarObject::CHECKPOINT_ARROW) {
        blip->setRotation(std::atan2(offset.y, offset.x) * Zylotools::TO_DEGREES);
    }
    disc->addChild(blip);
}

}  // namespace velmorra
