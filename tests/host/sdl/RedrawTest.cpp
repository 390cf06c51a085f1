#include <functional>
#include <string>
#include <vector>

#include "OffscreenDrawing.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace host {
namespace {

class RedrawTest : public OffscreenDrawing {
  protected:
    void SetUp() override {
        OffscreenDrawing::SetUp();
        picture = std::make_shared<platform::Bitmap>(platform::BitmapData::filled(40, 30, 0xFFF25A4B));
        picture->setX(100);
        picture->setY(100);
        stage->addChild(picture);
        label = std::make_shared<platform::TextField>();
        label->setBoxSize(200, 40);
        label->setText("1234");
        label->setY(300);
        stage->addChild(label);
        shape = std::make_shared<platform::Shape>();
        shape->graphics().fillRect({0, 0, 50, 50}, 0x2EC4C6);
        shape->setY(500);
        stage->addChild(shape);
    }

    std::shared_ptr<platform::Bitmap> picture;
    std::shared_ptr<platform::TextField> label;
    std::shared_ptr<platform::Shape> shape;
};

// The picture on the screen stays until the next frame that differs: an unchanged frame is neither drawn
// nor presented, and any change to what is drawn, however small, is.
TEST_F(RedrawTest, OnlyAFrameThatDiffersFromTheShownOneIsPresented) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"moved a fraction of a pixel", [&] { picture->setX(100.25); }},
        {"faded", [&] { picture->setAlpha(0.99); }},
        {"tinted", [&] { picture->setColorTransform(platform::ColorTransform::tint(0x102030, 0.5)); }},
        {"coloured up",
         [&] {
             shape->setColorTransform({1, 1, 1, 1, 10, 0, 0, 0});
         }},
        {"another picture of the same size in the same place",
         [&] { picture->setBitmapData(platform::BitmapData::filled(40, 30, 0xFFF25A4C)); }},
        {"a digit of the text", [&] { label->setText("1235"); }},
        {"hidden", [&] { shape->setVisible(false); }},
        {"a new object", [&] { stage->addChild(std::make_shared<platform::Bitmap>(picture->bitmapData())); }},
    };
    EXPECT_TRUE(frame()) << "the first frame";
    EXPECT_FALSE(frame()) << "the same frame again";
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_TRUE(frame());
        EXPECT_FALSE(frame());
    }
}

TEST_F(RedrawTest, ExposureResizeAndRenderQualityRedrawTheSamePicture) {
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    device->redrawNext();
    EXPECT_TRUE(frame()) << "exposed";
    EXPECT_FALSE(frame());
    device->setArea({0, 10, kWidth, kHeight});
    EXPECT_TRUE(frame()) << "moved in the window";
    EXPECT_FALSE(frame());
    // Medium and high quality draw the same list, yet the host draws after the change.
    stage->setQuality(platform::RenderQuality::Medium);
    EXPECT_TRUE(frame()) << "quality changed";
    EXPECT_FALSE(frame());
    // Reading the picture back draws it, and presenting then shows it.
    device->beginFrame();
    stage->render(*device);
    EXPECT_FALSE(device->readPixels().empty());
    EXPECT_TRUE(device->present());
}

}  // namespace
}  // namespace host
