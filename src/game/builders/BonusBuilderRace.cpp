// The speed race's markers: taken like pick-ups, found by a pointer at the view's edge and on the radar.
#include "game/builders/BonusBuilder.h"
#include "game/components/forBonuses/BonusArrowComponent.h"
#include "game/components/forObjects/RegisterToRadarComponent.h"
#include "game/components/forObjects/SpeedRaceBonusComponent.h"
#include "game/components/gui/radar/RadarObject.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "support/engine/BitmapDataLibrary.h"

namespace velmorra {

namespace {

// One marker kind: the symbol of its picture, the symbol of the clip that points to it, and the
// code it registers with on the radar.
struct Marker {
    const char* picture;
    const char* pointer;
    std::int32_t radar;
};
constexpr Marker kSpeedUp{"SpeedRaceSpeedUpimg", "SpeedUpPointerImg", RadarObject::SPEED_UP};
// Registers under the radar's SHOCK code; there is no separate slow-down code in this table.
constexpr Marker kSpeedDown{"SpeedRaceSpeedDownImg", "SpeedDownPointerImg", RadarObject::SHOCK};

/// The marker's circle: a little smaller than its picture and moved into it, one metre each way.
constexpr double kRadiusFactor = 0.8;
constexpr platform::Point kCircleOffsetMetres{1.0, 1.0};
constexpr double kDensity = 1.0;

}  // namespace

// Builds the entity from parts that find each other by name: the renderer and the arrow both read
// "@Spatial.position", so the body must keep the name "Spatial".
BonusBuilder::EntityPtr BonusBuilder::createSpeedRaceBonus(std::int32_t type, platform::Point point) {
    // Any code other than SP_RACE_SPEED_DOWN gets the speed-up look, while the handler below keeps
    // the code exactly as it was passed.
    const Marker& marker = type == SP_RACE_SPEED_DOWN ? kSpeedDown : kSpeedUp;
    auto handler = std::make_shared<SpeedRaceBonusComponent>();
    handler->type = type;
    auto picture = BitmapDataLibrary::instance().getBitmap(marker.picture);
    // The picture's size feeds both the body and the arrow: a picture of 100 by 60 px gives a size
    // of {100, 60} and puts the pointer clip at y = 30 in its container.
    const platform::Point size =
        picture && picture->bitmapData()
            ? platform::Point{picture->bitmapData()->width(), picture->bitmapData()->height()}
            : NO_PICTURE_SIZE;

    auto entity = platform::Entity::create();
    entity->addComponent(handler, "bonus");
    entity->addComponent(sensorBody(size, point, kRadiusFactor, kCircleOffsetMetres, kDensity), "Spatial");

    auto render = std::make_shared<platform::DisplayObjectRenderer>(picture);
    render->setLayerIndex(GameSettings::LAYER_OBJECT);
    render->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    render->setPosition(point);
    entity->addComponent(render, "Render");

    auto arrow = std::make_shared<BonusArrowComponent>();
    arrow->setLayerIndex(GameSettings::LAYER_EFFECTS);
    arrow->setPositionProperty(platform::PropertyReference("@Spatial.position"));
    arrow->setPosition(point);
    // The cast gives null when the symbol is missing or is not a clip; the arrow component is then
    // added without a clip to show.
    arrow->arrow = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create(marker.pointer));
    if (arrow->arrow) {
        arrow->arrow->stop();
        arrow->arrow->setPosition(0.0, size.y * 0.5);
        if (const auto holder = arrow->container()) {
            holder->addChild(arrow->arrow);
        }
    }
    entity->addComponent(arrow, "arrow");

    // `createGame` adds "radar" only for a radar part or a challenge with arrows, so without
    // either the marker does not register.
    if (platform::lookup<platform::Component>("game", "radar")) {
        entity->addComponent(std::make_shared<RegisterToRadarComponent>(marker.radar), "reg");
    }
    // Comes last, when all the components are in place.
    entity->initialize(next("vbonus"));
    return entity;
}

}  // namespace velmorra
