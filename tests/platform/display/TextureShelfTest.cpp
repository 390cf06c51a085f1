/*
 * Renders a stage on a device that counts the textures made, to show when a picture's texture is
 * kept, released and made again.
 */
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/RenderContext.h"
#include "platform/display/TextureShelf.h"

using namespace platform;

class TextureShelfTest : public DisplayTest {
  protected:
    void renderFrames(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) {
            stage->render(device);
        }
    }

    NullRenderDevice device{480, 800};
};

TEST_F(TextureShelfTest, AnIdlePictureGivesItsTextureBackAndMakesItAgainWhenSeen) {
    auto shown = std::make_shared<Bitmap>(BitmapData::filled(10, 10, 0xFFFFFFFF));
    auto hidden = std::make_shared<Bitmap>(BitmapData::filled(10, 10, 0xFFFFFFFF));
    stage->addChild(shown);
    stage->addChild(hidden);
    renderFrames(1);
    ASSERT_EQ(device.texturesMade(), 2);

    hidden->setVisible(false);
    // The idle limit alone could end between two sweeps, so one sweep interval is added to it.
    renderFrames(TextureShelf::kIdleFrames + TextureShelf::kSweepFrames);
    EXPECT_EQ(device.texturesMade(), 2) << "nothing is made again while it is away";
    hidden->setVisible(true);
    renderFrames(1);
    EXPECT_EQ(device.texturesMade(), 3) << "the idle picture was released; the one in view was kept";
}

TEST_F(TextureShelfTest, APictureGoneFromTheTreeLeavesTheShelf) {
    auto picture = std::make_shared<Bitmap>(BitmapData::filled(10, 10, 0xFFFFFFFF));
    stage->addChild(picture);
    renderFrames(1);
    stage->removeChild(*picture);
    // The test's own pointer must go too, or the picture would still be alive after leaving the
    // tree.
    picture.reset();
    // No idle time is waited for here: a picture that no longer exists leaves at the next sweep.
    renderFrames(TextureShelf::kSweepFrames);
    EXPECT_EQ(stage->lastRender()->shelf()->size(), 0U);
}
