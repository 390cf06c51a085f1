/*
 * Puts bare entities at set offsets from the camera and checks which of them the component lets
 * go. Two ticks show the hand-over: after the first, a departing object has lost its component,
 * and after the second it is destroyed and the destroyer's queue is empty.
 */
#include "game/components/forObjects/DeleteOnLeavingZoneComponent.h"

#include <gtest/gtest.h>

#include "game/WorldFixture.h"
#include "game/components/gameHelpers/SimpleSpatialComponent.h"

namespace velmorra {
namespace {

using platform::Point;

class LeavingZoneTest : public WorldFixture {};

TEST_F(LeavingZoneTest, AnObjectGoesOnlyOnceItIsMoreThanSevenHundredPixelsFromTheView) {
    const Point camera{1000, -5000};
    lookAt(camera);
    // Each axis is held against 700 px on its own: the corner case lies about 990 px away in a
    // straight line, yet stays, and exactly 700 still counts as inside.
    const struct {
        const char* what;
        Point offset;
        bool goes;
    } cases[] = {
        {"700 right", {700, 0}, false},
        {"701 right", {701, 0}, true},
        {"700 left and 700 up", {-700, -700}, false},
        {"701 up", {0, -701}, true},
        {"701 down", {0, 701}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "released" + std::to_string(++n);
        auto place = std::make_shared<SimpleSpatialComponent>();
        place->setPosition(camera + c.offset);
        auto object = platform::Entity::create();
        object->addComponent(place, "Spatial");
        object->addComponent(std::make_shared<DeleteOnLeavingZoneComponent>(), "delComp1");
        object->initialize(name);
        tick();
        EXPECT_EQ(object->hasComponent("delComp1"), !c.goes) << c.what;
        tick();
        EXPECT_EQ(object->isDestroyed(), c.goes) << c.what << ": the destroyer takes it at its next pass";
        EXPECT_TRUE(destroyer->entities.empty()) << c.what;
        if (!c.goes) {
            object->destroy();
        }
    }
}

}  // namespace
}  // namespace velmorra
