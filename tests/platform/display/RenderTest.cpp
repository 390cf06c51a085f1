/*
 * Renders small scenes into a device that records its calls, then checks the draw styles, corner
 * positions, texture halvings and read-ahead requests that reached it. The stage comes from the
 * fixture, and a new device starts with empty records, so counts belong to the frames rendered
 * into it. The last two tests need no device: they check how a text field breaks its lines and
 * sizes its box, and that building one from settings equals calling the setters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

/// Keeps what each draw call asked for.
class RecordingDevice : public NullRenderDevice {
  public:
    using NullRenderDevice::NullRenderDevice;
    struct Call {
        DrawStyle style;
        // A copy, because the span passed to the draw call only refers to the caller's memory.
        std::vector<Vertex> vertices;
    };
    std::vector<Call> calls;
    std::vector<int> halvings;
    std::vector<int> prepared;

    std::shared_ptr<Texture> createTexture(const ImageSource& source, int level) override {
        halvings.push_back(level);
        // Passed on after recording, so the texture itself still comes from the base class.
        return NullRenderDevice::createTexture(source, level);
    }
    bool prepareTexture(const ImageSource& /*source*/, int level) override {
        // Only notes the request and reports success; no texture is made here.
        prepared.push_back(level);
        return true;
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
    // The corner at (250, 410) on the stage: x is halved to 125 by the narrower screen, y stays as
    // it is.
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
    // Covers x from -50 to -40, wholly left of the screen, so a single draw call is expected
    // below.
    away->setX(-50.0);
    holder->addChild(away);
    stage->addChild(holder);
    RecordingDevice device(480, 800);
    stage->render(device);
    ASSERT_EQ(device.calls.size(), 1U);
    const DrawStyle& style = device.calls[0].style;
    EXPECT_FLOAT_EQ(style.multiply.red, 0.5F);
    // The alpha was set on the holder, so it has to be carried down to the picture's own style.
    EXPECT_FLOAT_EQ(style.multiply.alpha, 0.5F);
    // A half tint keeps half of the picture's colour and adds half of the tint's, here red alone.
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
    // The 16 px picture shows at 8, 12 and 4 / 2 = 2 px. One halving gives exactly 8 and three
    // give 2, but for 12 px a halved copy would already be too small, so none is used.
    for (const Case c : {Case{1.0, 1}, Case{1.5, 0}, Case{0.25, 3}}) {
        auto picture = std::make_shared<Bitmap>(data);
        picture->setScale(c.scale);
        stage->addChild(picture);
        RecordingDevice device(480, 800);
        stage->render(device);
        ASSERT_EQ(device.halvings.size(), 1U) << c.scale;
        EXPECT_EQ(device.halvings[0], c.halvings) << c.scale;
        // Left on the stage, this picture would be drawn in the next case too and upset its count
        // of one texture.
        picture->removeFromParent();
    }
}

TEST_F(RenderTest, APictureScrollingIntoViewIsReadAhead) {
    // A 100 px picture above the screen, moved a step down (or not) between frames: read ahead in each
    // frame in which, closing in at a steady pace, it would reach the screen within the read-ahead
    // frames, or once when asked to.
    struct Case {
        const char* what;
        // Where the picture's bottom edge stands in each frame: y is set 50 px higher and the
        // picture shows 50 px high. Negative values are therefore above the screen.
        std::vector<double> tops;
        std::size_t prepared;
        bool asked = false;
    };
    // In the first row the last two frames stand 200 and 100 px off at 100 px a frame, two frames
    // and one frame away, giving two requests. The slowing row ends 150 px off at 50 px a frame,
    // three frames away, and gets no second request. The easing row stays about four frames away
    // throughout.
    const Case cases[] = {
        {"closing in fast", {-400.0, -300.0, -200.0, -100.0}, 2},
        {"closing in, then slowing down", {-400.0, -300.0, -200.0, -150.0}, 1},
        {"easing in, as a view zooming out brings it", {-400.0, -320.0, -256.0, -205.0, -164.0}, 0},
        {"passed by a jump of the view", {-5000.0, -300.0, -300.0}, 0},
        {"creeping far off", {-5000.0, -4990.0, -4980.0}, 0},
        {"fast, yet more than half a screen off", {-900.0, -800.0, -700.0, -600.0}, 0},
        {"lingering", {-150.0, -150.0, -150.0}, 0},
        {"moving away", {-150.0, -200.0, -300.0}, 0},
        {"on the screen", {100.0, 50.0, 0.0}, 0},
        {"asked to, far off", {-5000.0, -5000.0}, 1, true},
    };
    for (const Case& c : cases) {
        // Names a file and carries no pixel bytes, unlike the source in the halving test.
        ImageSource source{"sky.png", {}, 32, 100};
        // New bitmap data for each row, so nothing prepared for one row can count for the next.
        auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(source, 2.0));
        if (c.asked) {
            // Asked before the first frame; two frames follow, yet one request is expected.
            picture->readAhead();
        }
        stage->addChild(picture);
        RecordingDevice device(480, 800);
        for (const double top : c.tops) {
            picture->setY(top - 50.0);  // shown at half its baked 100 px
            stage->render(device);
        }
        EXPECT_EQ(device.prepared.size(), c.prepared) << c.what;
        // Most rows expect no request, and a failed EXPECT does not stop the test, so the first
        // element is read only if there is one.
        if (!device.prepared.empty()) {
            EXPECT_EQ(device.prepared[0], 1) << "at the halving it will be drawn at";
        }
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
    // "one two" takes 35 px and adding " three" would need 65, so the line breaks there. "three
    // four" is ten characters, exactly the 50 px available, and still fits.
    EXPECT_EQ(field.lines(), (std::vector<std::string>{"one two", "three four"}));
    field.setWordWrap(false);
    field.setText("abcd");
    field.setX(100.0);
    // Set after the position and the text, since the box shrinks around the middle it has at this
    // moment.
    field.setAutoSize(TextAutoSize::Center);  // 20 px of text: the box shrinks to 24
    EXPECT_DOUBLE_EQ(field.boxWidth(), 24.0);
    EXPECT_DOUBLE_EQ(field.x(), 115.0) << "centred on the old box's middle, 127";
    // One 12.5 px line plus 4 px of gutters replaces the height of 20 set earlier.
    EXPECT_DOUBLE_EQ(field.boxHeight(), 16.5);
}

TEST_F(RenderTest, TextMadeFromTheArtsSettingsMatchesSettingEachInTurn) {
    // Returns a new object on each call, so changing the centred variant leaves the plain wrapped
    // one as it was.
    auto wrapped = [] {
        TextFieldSettings s;
        s.text = "one two three four";
        s.format.size = 10.0;
        s.width = 54.0;
        s.wordWrap = true;
        s.multiline = true;
        return s;
    };
    TextFieldSettings centred = wrapped();
    centred.autoSize = TextAutoSize::Center;
    TextFieldSettings right;
    right.text = "abcd";
    right.format.size = 10.0;
    right.autoSize = TextAutoSize::Right;
    TextFieldSettings negativeBox = right;
    negativeBox.width = -5.0;
    // Copied from the right-aligned settings, so auto-sizing is switched off again to test the
    // negative width without the box being fitted to the text.
    negativeBox.autoSize = TextAutoSize::None;
    for (const TextFieldSettings& s : {TextFieldSettings{}, wrapped(), centred, right, negativeBox}) {
        TextField inTurn;
        inTurn.setFormat(s.format);
        inTurn.setMultiline(s.multiline);
        inTurn.setWordWrap(s.wordWrap);
        inTurn.setBoxSize(s.width, s.height);
        inTurn.setText(s.text);
        // Comes last, so that the box is fitted with the format, wrapping, size and text already
        // in place.
        inTurn.setAutoSize(s.autoSize);
        const TextField atOnce(s);
        // The comparisons are exact, even for sizes: both ways must arrive at the same numbers,
        // not merely close ones.
        EXPECT_EQ(atOnce.text(), inTurn.text()) << s.text;
        EXPECT_EQ(atOnce.lines(), inTurn.lines()) << s.text;
        EXPECT_EQ(atOnce.textWidth(), inTurn.textWidth()) << s.text;
        EXPECT_EQ(atOnce.textHeight(), inTurn.textHeight()) << s.text;
        EXPECT_EQ(atOnce.boxWidth(), inTurn.boxWidth()) << s.text;
        EXPECT_EQ(atOnce.boxHeight(), inTurn.boxHeight()) << s.text;
        // Neither field is given a position, so a shift can only come from fitting the box.
        EXPECT_EQ(atOnce.x(), inTurn.x()) << s.text << ": moved by the auto-size alone";
        EXPECT_EQ(atOnce.multiline(), inTurn.multiline()) << s.text;
        EXPECT_EQ(atOnce.wordWrap(), inTurn.wordWrap()) << s.text;
        EXPECT_EQ(atOnce.autoSize(), inTurn.autoSize()) << s.text;
        EXPECT_EQ(atOnce.format().size, inTurn.format().size) << s.text;
    }
}
