#include "game/components/forObjects/WorldPlaces.h"

#include "game/components/gameHelpers/SimpleSpatialComponent.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/Scene.h"
#include "platform/physics/PhysicsBodyComponent.h"

namespace velmorra {

std::optional<platform::Point> WorldPlaces::of(const platform::Entity& entity) {
    if (auto body = entity.component<platform::PhysicsBodyComponent>("Spatial")) {
        return body->position();
    }
    if (auto place = entity.component<SimpleSpatialComponent>("Spatial")) {
        return place->position();
    }
    return std::nullopt;
}

std::shared_ptr<platform::PhysicsBodyComponent> WorldPlaces::rocket() {
    return platform::lookup<platform::PhysicsBodyComponent>("Rocket", "Spatial");
}

platform::Point WorldPlaces::camera() {
    const auto scene = platform::Scene::current();
    return scene ? scene->position() * -1.0 : platform::Point{};
}

}  // namespace velmorra
