/*
 * Checks how a scene maps world points into its view and how renderers put display objects into
 * its layers. The fixture sets up one scene on layerGame, and placement is measured through the
 * display tree as well as through the scene's own conversions. Values flow from Body through
 * property references into a renderer, which picks up later changes when frame() advances the
 * ProcessManager.
 */
#include "platform/entity/Scene.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/entity/DisplayObjectRenderer.h"
#include "platform/entity/Entity.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"

namespace {

using platform::Component;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::DisplayObjectRenderer;
using platform::Entity;
using platform::Point;
using platform::ProcessManager;
using platform::PropertyReference;
using platform::Scene;
using platform::SceneView;

// Both getters read the fields through this, so a test can assign to a field directly and the next
// read sees it. Neither property can be written by reference.
class Body : public Component {
  public:
    Body() {
        expose<Point>("position", [this] { return position; });
        expose<double>("rotation", [this] { return rotation; });
    }
    Point position;
    double rotation = 0.0;
};

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        // The container has to be in the view before setUp, which puts the scene into it.
        view.container = layerGame;
        scene = Scene::setUp(view, "GameScene");
    }
    /// Where a world point ends up in the view's container, through the display tree itself.
    Point drawnAt(const DisplayObject& object, Point local = {}) const {
        // Going up to global coordinates and back down includes each transform between the object
        // and layerGame, so this does not rely on worldToView being right.
        return layerGame->globalToLocal(object.localToGlobal(local));
    }
    void frame() { ProcessManager::instance().advance(ProcessManager::kTick); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::Run run;
    std::shared_ptr<DisplayObjectContainer> layerGame = std::make_shared<DisplayObjectContainer>();
    SceneView view;
    std::shared_ptr<Scene> scene;
};

TEST_F(SceneTest, AWorldPointIsDrawnAtItsPlusThePositionTimesTheZoomPlusTheViewCentre) {
    // Fractions are cut toward zero: -17.9 becomes -17, where rounding down would give -18.
    scene->setPosition({-17.9, 118.6});  // kept as (-17, 118)
    scene->setZoom(0.5);
    EXPECT_EQ(scene->position(), (Point{-17, 118}));
    auto marker = std::make_shared<DisplayObject>();
    marker->setPosition(100, -300);
    scene->layer(20)->addChild(marker);

    // ((100, -300) + (-17, 118)) * 0.5 + (240, 270) = (281.5, 179)
    EXPECT_EQ(drawnAt(*marker), (Point{281.5, 179}));
    EXPECT_EQ(scene->worldToView({100, -300}), (Point{281.5, 179}));
    EXPECT_EQ(scene->viewToWorld({281.5, 179}), (Point{100, -300}));
    // The centre is the inverse's plain case: (0, 0) / 0.5 - (-17, 118) = (17, -118).
    EXPECT_EQ(scene->viewToWorld(view.centre()), (Point{17, -118}));
}

TEST_F(SceneTest, ZoomIsKeptWithinItsRange) {
    // Zero and negative requests land on the lower bound 0.01, and 2.0 lands on the upper bound
    // 1.0. A zoom of zero could not be undone by viewToWorld.
    for (const auto& [asked, kept] : {std::pair{0.0, 0.01}, {-3.0, 0.01}, {0.25, 0.25}, {2.0, 1.0}}) {
        scene->setZoom(asked);
        EXPECT_EQ(scene->zoom(), kept) << asked;
    }
}

TEST_F(SceneTest, HigherLayersAreDrawnOnTopWhateverOrderTheyAreMadeIn) {
    // The layers are requested out of order on purpose; the children must come out sorted by
    // index, since later children are drawn over earlier ones.
    const auto bg = scene->layer(1);
    const auto front = scene->layer(100);
    const auto rocket = scene->layer(20);
    const auto ground = scene->layer(4);
    EXPECT_EQ(scene->root()->children(),
              (std::vector<std::shared_ptr<DisplayObject>>{bg, ground, rocket, front}));
    // Asking for an index again returns the existing layer instead of making a second one.
    EXPECT_EQ(scene->layer(20), rocket);
}

TEST_F(SceneTest, TheSceneLeavesTheViewWithItsEntity) {
    EXPECT_EQ(layerGame->numChildren(), 1u);
    EXPECT_EQ(Scene::current(), scene);
    // The fixture still holds the scene's shared_ptr, so it leaves the view because its entity is
    // destroyed, not because the last reference went away.
    platform::EntityRegistry::instance().destroyAll();
    EXPECT_EQ(layerGame->numChildren(), 0u);
    EXPECT_EQ(Scene::current(), nullptr);
}

TEST_F(SceneTest, ARendererFollowsItsBodyInWholePixelsAndShowsOnlyWhileItsAlphaIsAboveZero) {
    auto entity = Entity::create();
    auto body = std::make_shared<Body>();
    body->position = {10.7, -20.2};
    body->rotation = 30.0;
    auto picture = std::make_shared<DisplayObject>();
    auto renderer = std::make_shared<DisplayObjectRenderer>(picture);
    renderer->setLayerIndex(20);
    renderer->setPositionProperty(PropertyReference("@Spatial.position"));
    renderer->setRotationProperty(PropertyReference("@Spatial.rotation"));
    entity->addComponent(body, "Spatial");
    entity->addComponent(renderer, "Render");
    entity->initialize("Rocket");

    // No frame has run yet: initialize alone must attach the picture to its layer and pose it.
    ASSERT_EQ(picture->parent(), scene->layer(20).get());
    EXPECT_EQ(picture->x(), 10.0);
    EXPECT_EQ(picture->y(), -20.0);
    EXPECT_EQ(picture->rotation(), 30.0);

    body->position = {-5.5, 7.9};
    // An alpha of zero hides the picture, yet its position must still follow the body in the same
    // frame.
    renderer->setAlpha(0.0);
    frame();
    EXPECT_EQ(picture->x(), -5.0);
    EXPECT_EQ(picture->y(), 7.0);
    EXPECT_FALSE(picture->visible());
    renderer->setAlpha(0.4);
    frame();
    EXPECT_TRUE(picture->visible());
    EXPECT_EQ(picture->alpha(), 0.4);

    entity->removeComponent("Render");
    EXPECT_EQ(picture->parent(), nullptr);
}

TEST_F(SceneTest, ARendererWithoutReferencesKeepsItsOwnPlaceAndSwapsItsObjectInPlace) {
    auto entity = Entity::create();
    auto renderer = std::make_shared<DisplayObjectRenderer>(std::make_shared<DisplayObjectContainer>());
    renderer->setLayerIndex(4);
    renderer->setPosition({0, 290});
    entity->addComponent(renderer, "Img");
    entity->initialize("GroundImg");
    frame();
    auto replacement = std::make_shared<DisplayObjectContainer>();
    const auto old = renderer->displayObject();
    // No frame follows the swap, so the replacement must take over the layer and the position at
    // once: (0, 290) + (240, 270) = (240, 560).
    renderer->setDisplayObject(replacement);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(replacement->parent(), scene->layer(4).get());
    EXPECT_EQ(drawnAt(*replacement), (Point{240, 560}));
}

}  // namespace
