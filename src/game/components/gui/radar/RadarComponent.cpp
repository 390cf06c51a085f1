/*
 * Drains the run's list of registered objects once a tick and hands each entry to the display's
 * radar disc, the rocket's arrows or both. The displays are cleared first, then filled relative to
 * the rocket's position, and the list is emptied last. A null `ui` or `arrows` switches off that
 * output alone.
 */
#include "game/components/gui/radar/RadarComponent.h"

#include <cmath>

#include "game/components/gui/UIComponent.h"
#include "game/components/misc/ArrowsComponent.h"
#include "platform/core/Ranges.h"
#include "platform/core/Run.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "upg_ach_game/Zylotools.h"

namespace velmorra {

namespace {
struct RadarList {
    std::vector<RadarObject> list;
};
}  // namespace

RadarComponent::RadarComponent(std::int32_t power) : _power(power), _maxDist(BASE_RANGE + power) {
    objects().clear();
}

std::vector<RadarObject>& RadarComponent::objects() {
    return platform::Run::current().single<RadarList>().list;
}

void RadarComponent::onTick(double /*tickSeconds*/) {
    const auto rocket = platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
    const auto arrows = displayArrows ? platform::lookup<ArrowsComponent>("Rocket", "arrows") : nullptr;
    const auto ui = _power > 0 ? platform::lookup<UIComponent>("game", "ui") : nullptr;
    if (arrows) {
        arrows->resetArrows();
    }
    if (ui) {
        ui->clearRadar();
    }
    std::vector<RadarObject>& registered = objects();
    if (rocket) {
        const platform::Point centre = rocket->position();
        // Newest first, so that the first registrant's blip ends on top.
        for (const RadarObject& object : platform::reversed(registered)) {
            const platform::Point d = object.position - centre;
            const double distance = d.length();
            if (ui && distance < _maxDist) {
                // Scales world px to the disc: with power 100 the range is 600, so an object 300
                // px to the right lands at x = 300 * 50 / 600 = 25.
                ui->addObjToRadar(object.type, {d.x * DISC_RADIUS / _maxDist, d.y * DISC_RADIUS / _maxDist});
            }
            if (arrows && object.type == RadarObject::CHECKPOINT) {
                // Checkpoints get an arrow at any distance, even beyond the blip range. With y
                // down, one straight below gives 90 degrees.
                arrows->positionArrow(std::atan2(d.y, d.x) * Zylotools::TO_DEGREES, distance);
            }
        }
    }
    // Emptied even without a rocket, or the records would pile up.
    registered.clear();
}

}  // namespace velmorra
