// The background stack and the ground strip on the real stage art.

#include <gtest/gtest.h>

#include "game/Level.h"
#include "game/builders/BgBuilder.h"
#include "game/components/forGround/AiBgComponent.h"
#include "game/components/forGround/AiGroundComponent.h"
#include "game/components/misc/DisplayContainerRenderer.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/entity/Entity.h"
#include "platform/entity/Scene.h"
#include "support/engine/BitmapDataLibrary.h"

namespace velmorra {
namespace {

// Each test builds its own component, gives it to withImg and then reads the tiles back, either
// through the renderer's container or from the component itself.
class BackgroundStackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        platform::SceneView view;
        view.container = viewHolder;
        scene = platform::Scene::setUp(view, "GameScene");
    }

    /// An entity with a container renderer "Img" and `ai`, initialized.
    std::shared_ptr<platform::Entity> withImg(const std::shared_ptr<platform::Component>& ai,
                                              const char* name) {
        // The renderer goes on before `ai`, and the entity is initialized last, so the container
        // is there by the time `ai` starts. `render` keeps only the latest renderer, which is the
        // one that tops() reads.
        auto entity = platform::Entity::create();
        render = std::make_shared<DisplayContainerRenderer>();
        entity->addComponent(render, "Img");
        entity->addComponent(ai, "ai");
        entity->initialize(name);
        return entity;
    }

    /// Tops of the container's children, px.
    std::vector<double> tops() const {
        std::vector<double> ys;
        for (const auto& child : render->container()->children()) {
            ys.push_back(child->y());
        }
        return ys;
    }

    // The scene moves against the camera, hence the minus on x: a camera at 801 means a scene at
    // -801. The height keeps its sign, because y grows downward and climbing pushes the scene
    // down.
    void cameraAt(double x, double heightAboveGround) { scene->setPosition({-x, heightAboveGround}); }

    platform::Run run;
    std::shared_ptr<platform::Sprite> viewHolder = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Scene> scene;
    std::shared_ptr<DisplayContainerRenderer> render;
};

// Tiles climb toward negative y in steps of 698 px from -150: tile 8 stands at -150 - 8 × 698 =
// -5734 and tile 34 at -150 - 34 × 698 = -23882.
TEST_F(BackgroundStackTest, TheSkyStackClimbsInOverlappingTiles) {
    const BgBuilder& stages = BgBuilder::instance();
    auto bg = std::make_shared<AiBgComponent>(stages.getImages(Level::SKY), stages.getSize(Level::SKY).y);
    withImg(bg, "Bg");

    const auto ys = tops();
    ASSERT_EQ(ys.size(), 35U);
    EXPECT_DOUBLE_EQ(ys[0], -150);
    EXPECT_DOUBLE_EQ(ys[8], -5734);
    EXPECT_DOUBLE_EQ(ys[34], -23882);
    for (const auto& child : render->container()->children()) {
        EXPECT_DOUBLE_EQ(child->x(), -800);
    }
}

TEST_F(BackgroundStackTest, MarsReplacesTheStackWithFreshPictures) {
    const BgBuilder& stages = BgBuilder::instance();
    auto bg = std::make_shared<AiBgComponent>(stages.getImages(Level::SKY), stages.getSize(Level::SKY).y);
    withImg(bg, "Bg");

    // Clearing takes the pictures out of the container but keeps the 35 slots as null pointers.
    // Code that walks bitmaps() between this call and changeImages has to expect nulls.
    bg->clearBitmaps();
    EXPECT_EQ(render->container()->numChildren(), 0U);
    EXPECT_EQ(bg->bitmaps().size(), 35U);
    for (const auto& slot : bg->bitmaps()) {
        EXPECT_EQ(slot, nullptr);
    }

    bg->changeImages(stages.getImages(Level::MARS), stages.getSize(Level::MARS).y);
    // The new set decides the count: the 35 slots give way to 6 tiles, laid from the same -150
    // with the same step.
    ASSERT_EQ(render->container()->numChildren(), 6U);
    EXPECT_DOUBLE_EQ(tops().front(), -150);
    EXPECT_DOUBLE_EQ(tops().back(), -150 - 5 * 698);
    // Made apart from the cache, which the game screen clears on leaving.
    EXPECT_NE(bg->bitmaps().front()->bitmapData(),
              BitmapDataLibrary::instance().getBtimapData("assets.bg.Mars6_Img"));
}

TEST_F(BackgroundStackTest, TheGroundStripStepsOneTileAFrameUnderTheCamera) {
    auto ground = std::make_shared<AiGroundComponent>("assets.bg.GroundskyImg");
    withImg(ground, "GroundImg");
    ground->init();
    const double w = ground->width();
    ASSERT_DOUBLE_EQ(w, 800);
    // Reads the tiles afresh at each call, so the same lambda serves before and after a move.
    auto xs = [&] {
        std::vector<double> out;
        for (const auto& tile : ground->tiles()) {
            out.push_back(tile->x());
        }
        return out;
    };
    EXPECT_EQ(xs(), (std::vector<double>{-1600, -800, 0, 800}));
    for (const auto& tile : ground->tiles()) {
        EXPECT_DOUBLE_EQ(tile->y(), AiGroundComponent::TOP);
        EXPECT_TRUE(tile->smoothing());
    }

    // The third tile covers 0 to 800, so 801 is the first whole pixel past it. One frame then
    // shifts all four tiles right by one width.
    cameraAt(801, 0);
    ground->onFrame(0);
    EXPECT_EQ(xs(), (std::vector<double>{-800, 0, 800, 1600}));

    cameraAt(5000, 0);
    int frames = 0;
    // A far jump is caught up one tile per frame, not at once. The limit of 20 frames ends the
    // loop if the strip never arrives.
    while (ground->tiles()[2]->x() + w < 5000 && frames < 20) {
        ground->onFrame(0);
        ++frames;
    }
    EXPECT_EQ(frames, 5);  // right tile from 800 to 4800: 5000 lies within it
    // Once the camera is over the third tile, a further frame moves nothing.
    ground->onFrame(0);
    EXPECT_DOUBLE_EQ(ground->tiles()[2]->x(), 4800);

    // Above STILL_ABOVE the strip stays put, even with the camera far to its left. At exactly that
    // height it moves again, one tile back from 4800 to 4000.
    cameraAt(-3000, AiGroundComponent::STILL_ABOVE + 1);
    ground->onFrame(0);
    EXPECT_DOUBLE_EQ(ground->tiles()[2]->x(), 4800);
    cameraAt(-3000, AiGroundComponent::STILL_ABOVE);
    ground->onFrame(0);
    EXPECT_DOUBLE_EQ(ground->tiles()[2]->x(), 4000);

    // Another picture keeps the places and the step.
    ground->changeBitmap(BitmapDataLibrary::instance().getBtimapData("assets.bg.GroundMarsImg"));
    EXPECT_DOUBLE_EQ(ground->tiles()[2]->x(), 4000);
    EXPECT_DOUBLE_EQ(ground->width(), w);
    // The first and last tiles share one picture's data, so the change reached both ends of the
    // strip.
    EXPECT_EQ(ground->tiles()[0]->bitmapData(), ground->tiles()[3]->bitmapData());
}

}  // namespace
}  // namespace velmorra
