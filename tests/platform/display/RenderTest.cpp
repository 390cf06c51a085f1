#include <gtest/gtest.h>

#include <vector>

#include "DisplayFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

/// Keeps what each draw call asked for.
class RecordingDevice : public NullRenderDevice {
  public:
    using NullRenderDevice::NullRenderDevice;
    struct Call {
        DrawStyle style;
        std::vector<Vertex> vertices;
    };
    std::vector<Call> calls;
    std::vector<int> halvings;

    std::shared_ptr<Texture> createTexture(const ImageSource& source, int level) override {
        halvings.push_back(level);
        return NullRenderDevice::createTexture(source, level);
    }
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const DrawStyle& style) override {
        calls.push_back({style, {vertices.begin(), vertices.end()}});
        NullRenderDevice::drawTriangles(texture, vertices, indices, style);
    }
};

}  // namespace

class RenderTest : public DisplayTest {};

TEST_F(RenderTest, QualityDecidesFilteringAndTheSceneStretchesToTheScreen) {
    auto picture = std::make_shared<Bitmap>(BitmapData::filled(10, 10, 0xFFFFFFFF));
    picture->setPosition(240.0, 400.0);
    stage->addChild(picture);
    RecordingDevice device(240, 800);  // half as wide: exact fit squeezes x only
    stage->setQuality(RenderQuality::Low);
    stage->render(device);
    stage->setQuality(RenderQuality::Medium);
    stage->render(device);
    ASSERT_EQ(device.calls.size(), 2U);
    EXPECT_FALSE(device.calls[0].style.smooth);
    EXPECT_TRUE(device.calls[1].style.smooth);
    EXPECT_FLOAT_EQ(device.calls[0].vertices[2].x, 125.0F);
    EXPECT_FLOAT_EQ(device.calls[0].vertices[2].y, 410.0F);
    EXPECT_EQ(device.texturesMade(), 1) << "the texture is made once and kept";
}

TEST_F(RenderTest, TintAndAlphaReachTheDrawStyleAndOffscreenIsSkipped) {
    auto holder = std::make_shared<Sprite>();
    holder->setAlpha(0.5);
    auto picture = std::make_shared<Bitmap>(BitmapData::filled(10, 10, 0xFFFFFFFF));
    picture->setColorTransform(ColorTransform::tint(0xFF0000, 0.5));
    holder->addChild(picture);
    auto away = std::make_shared<Bitmap>(BitmapData::filled(10, 10, 0xFFFFFFFF));
    away->setX(-50.0);
    holder->addChild(away);
    stage->addChild(holder);
    RecordingDevice device(480, 800);
    stage->render(device);
    ASSERT_EQ(device.calls.size(), 1U);
    const DrawStyle& style = device.calls[0].style;
    EXPECT_FLOAT_EQ(style.multiply.red, 0.5F);
    EXPECT_FLOAT_EQ(style.multiply.alpha, 0.5F);
    EXPECT_FLOAT_EQ(style.add.red, 0.5F);
    EXPECT_FLOAT_EQ(style.add.green, 0.0F);
}

TEST_F(RenderTest, PicturesShownSmallDrawFromHalvedCopies) {
    // Baked at twice its size: at scale 1 the screen shows half its pixels, at 0.25 an eighth.
    ImageSource source{{}, std::vector<std::uint8_t>(16U * 16U * 4U, 255), 16, 16};
    auto data = std::make_shared<BitmapData>(source, 2.0);
    struct Case {
        double scale;
        int halvings;
    };
    for (const Case c : {Case{1.0, 1}, Case{1.5, 0}, Case{0.25, 3}}) {
        auto picture = std::make_shared<Bitmap>(data);
        picture->setScale(c.scale);
        stage->addChild(picture);
        RecordingDevice device(480, 800);
        stage->render(device);
        ASSERT_EQ(device.halvings.size(), 1U) << c.scale;
        EXPECT_EQ(device.halvings[0], c.halvings) << c.scale;
        picture->removeFromParent();
    }
}

TEST_F(RenderTest, TextWrapsAndGrowsWithItsBox) {
    // The fixed font makes each character half the size wide: 5 px at size 10, lines 12.5 px high.
    TextField field;
    TextFormat format;
    format.size = 10.0;
    field.setFormat(format);
    field.setBoxSize(54.0, 20.0);  // 50 px of room inside the gutters: ten characters
    field.setWordWrap(true);
    field.setText("one two three four");
    EXPECT_EQ(field.lines(), (std::vector<std::string>{"one two", "three four"}));
    field.setWordWrap(false);
    field.setText("abcd");
    field.setX(100.0);
    field.setAutoSize(TextAutoSize::Center);  // 20 px of text: the box shrinks to 24
    EXPECT_DOUBLE_EQ(field.boxWidth(), 24.0);
    EXPECT_DOUBLE_EQ(field.x(), 115.0) << "centred on the old box's middle, 127";
    EXPECT_DOUBLE_EQ(field.boxHeight(), 16.5);
}
