/*
 * Checks when a marker's pointer shows and which frame of its clip it stands on as the marker lies
 * further to the right. The fixture puts one marker entity into a scene, and the single test walks
 * a table of places. For each row it sets zoom and position first and then runs one frame by hand,
 * because the pointer is only brought up to date there.
 */
#include "game/components/forBonuses/BonusArrowComponent.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/entity/Entity.h"
#include "platform/entity/Scene.h"

namespace velmorra {
namespace {

/// A flight view of 480 px across, centred on world x 0, and a marker whose pointer has 30 frames.
struct BonusArrowComponentTest : ::testing::Test {
    BonusArrowComponentTest() {
        view = std::make_shared<platform::Sprite>();
        scene = platform::Scene::setUp(platform::SceneView{view, {0, 0}, {480, 540}}, "Scene");
        auto definition = std::make_shared<platform::ClipDefinition>();
        // The frame count caps the pointer: the row 5000 px beyond the line expects frame 30, the
        // last one.
        definition->frameCount = 30;
        arrow->arrow = std::make_shared<platform::MovieClip>(definition, nullptr);
        arrow->container()->addChild(arrow->arrow);
        marker->addComponent(arrow, "arrow");
        marker->initialize("vbonus1");
    }

    // Declared first, so it is destroyed last, after the scene and the marker.
    platform::Run run;
    std::shared_ptr<platform::Sprite> view;
    std::shared_ptr<platform::Scene> scene;
    std::shared_ptr<BonusArrowComponent> arrow = std::make_shared<BonusArrowComponent>();
    std::shared_ptr<platform::Entity> marker = platform::Entity::create();
};

// The frame counts only in rows where the pointer is shown.
struct Place {
    const char* what;
    double zoom;
    double markerX;
    bool shown;
    int frame;
};
// The line lies 44 screen px inside the right edge: world x 196 at zoom 1, 480 - 88 = 392 at zoom 0.5.
constexpr Place kPlaces[] = {
    {"on the line", 1.0, 196, false, 0},
    {"at the edge", 1.0, 240, true, 1},
    {"1000 px beyond the line", 1.0, 1196, true, 25},
    {"past the clip's last frame", 1.0, 5196, true, 30},
    {"on the line, zoomed out", 0.5, 392, false, 0},
    {"400 px beyond the line, zoomed out", 0.5, 792, true, 10},
};

// The expected frames grow by one for each 40 world px beyond the line: 1000 / 40 = 25, and 44 /
// 40 = 1.1 gives 1 at the edge. Zoom moves the line but not this scale, so 792 - 392 = 400 gives
// 10 at zoom 0.5. On the line itself the pointer is still hidden.
TEST_F(BonusArrowComponentTest, ThePointerShowsBeyondALineInsideTheRightEdgeGrowingWithDistance) {
    for (const Place& place : kPlaces) {
        scene->setZoom(place.zoom);
        arrow->setPosition({place.markerX, -300});
        arrow->onFrame(0);
        EXPECT_EQ(arrow->arrow->visible(), place.shown) << place.what;
        if (place.shown) {
            EXPECT_EQ(arrow->arrow->currentFrame(), place.frame) << place.what;
        }
    }
}

}  // namespace
}  // namespace velmorra
