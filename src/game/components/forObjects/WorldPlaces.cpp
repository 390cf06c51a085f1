#include "game/components/forObjects/WorldPlaces.h"

#include "game/components/gameHelpers/SimpleSpatialComponent.h"
#include "platform/core/Run.h"
#include "platform/entity/ComponentLink.h"
#include "platform/entity/Entity.h"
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

namespace {
/// The rocket's body as the world's objects ask for it, many times a frame: the run keeps one link,
/// which looks again only after the entities changed.
struct RocketBody : platform::ComponentLink<platform::PhysicsBodyComponent> {
    RocketBody() : ComponentLink("Rocket", "Spatial") {}
};
}  // namespace

std::shared_ptr<platform::PhysicsBodyComponent> WorldPlaces::rocket() {
    return platform::Run::current().single<RocketBody>().get();
}

platform::Point WorldPlaces::camera() {
    const auto scene = platform::Scene::current();
    return scene ? scene->position() * -1.0 : platform::Point{};
}

}  // namespace velmorra
