/*
 * Loads the asset library from a folder, makes display objects by symbol name and checks them
 * against known values. The fixture tests load a small test folder in SetUp and fetch typed
 * objects through make. A table of tiny clip files then goes through load for its error messages,
 * and the last test builds and plays the whole game library. A Run is made before instance() is
 * called, and load comes before a symbol is asked for.
 */
#include "platform/assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetError.h"
#include "platform/assets/PictureEntry.h"
#include "platform/core/Run.h"
#include "platform/device/TempFolder.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Slider.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

class FixtureLibrary : public ::testing::Test {
  protected:
    void SetUp() override { library.load(VELMORRA_TEST_ASSET_DIR); }

    // The cast gives null both when the library makes nothing and when it makes another type. The
    // failure is recorded without stopping the test, since a fatal assertion cannot be used in a
    // function that returns a value, so null can still reach the caller.
    template <class T>
    std::shared_ptr<T> make(std::string_view symbol) {
        auto made = std::dynamic_pointer_cast<T>(library.create(symbol));
        EXPECT_TRUE(made) << symbol;
        return made;
    }

    // Members are built in the order they are declared, so the run must stay above the reference,
    // whose initialiser calls instance().
    platform::Run run;
    AssetLibrary& library = AssetLibrary::instance();
};

TEST_F(FixtureLibrary, NestedTweenedClipWithText) {
    auto rocket = make<MovieClip>("assets.test.TestRocket");
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->totalFrames(), 20);
    rocket->gotoAndStop(1);
    // The picture sits by its registration point: the body's top centre at the clip's origin.
    auto body = rocket->getChildByName("body");
    ASSERT_TRUE(body);
    const Rect bounds = body->getBounds(*rocket);
    // The body is 34 wide with its origin 17 from the left, so its left edge lies at 0 - 17 = -17.
    EXPECT_DOUBLE_EQ(bounds.x, -17);
    EXPECT_DOUBLE_EQ(bounds.width, 34);
    EXPECT_DOUBLE_EQ(bounds.height, 150);

    auto tag = rocket->child<TextField>("tag");
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->text(), "Vel");
    // The text is a hidden child at frame 1, not an absent one, so the same pointer can be checked
    // again at frame 10.
    EXPECT_FALSE(tag->visible());
    EXPECT_TRUE(rocket->getChildByName("point3"));

    // Frame 10 shows the text; frames 11 to 20 ease the flame round by 90 degrees, then it holds.
    rocket->gotoAndStop(10);
    EXPECT_TRUE(tag->visible());
    rocket->gotoAndStop(20);
    auto flame = rocket->child<MovieClip>("flame");
    ASSERT_TRUE(flame);
    EXPECT_DOUBLE_EQ(flame->rotation(), 90);
    EXPECT_DOUBLE_EQ(flame->scaleX(), 2);
    EXPECT_TRUE(flame->getChildByName("flame"));
}

TEST_F(FixtureLibrary, MirrorFlipsChildrenAndMarkers) {
    auto mirrored = make<MovieClip>("TestRocketR");
    ASSERT_TRUE(mirrored);
    mirrored->gotoAndStop(1);
    EXPECT_DOUBLE_EQ(mirrored->getChildByName("point1")->x(), -17);
    EXPECT_DOUBLE_EQ(mirrored->getChildByName("body")->scaleX(), -1);
}

TEST_F(FixtureLibrary, NestedClipsStartOnTheirFrame) {
    auto counter = make<MovieClip>("TestCounter");
    ASSERT_TRUE(counter);
    counter->gotoAndStop(1);
    auto digit = counter->child<MovieClip>("ms6");
    ASSERT_TRUE(digit);
    // Sending the counter to frame 1 must not send its child there too: the digit stays stopped on
    // frame 7.
    EXPECT_EQ(digit->currentFrame(), 7);
    EXPECT_FALSE(digit->isPlaying());
    EXPECT_DOUBLE_EQ(digit->x(), -12);
}

TEST_F(FixtureLibrary, PicturesButtonsSlidersAndSounds) {
    auto tile = make<Bitmap>("TestTile");
    ASSERT_TRUE(tile);
    EXPECT_DOUBLE_EQ(tile->bitmapData()->width(), 100);
    // Every instance shares one set of pixels; bitmap data made for a cache is its own.
    EXPECT_EQ(make<Bitmap>("TestTile")->bitmapData(), tile->bitmapData());
    auto data = library.makeBitmapData("assets.bg.TestTile");
    ASSERT_TRUE(data);
    EXPECT_NE(data, tile->bitmapData());
    EXPECT_DOUBLE_EQ(data->height(), 50);
    // 40 pixels are 20 units of width baked at scale 2.
    EXPECT_EQ(library.picture("TestFlame")->pixelWidth(), 40);

    EXPECT_TRUE(make<SimpleButton>("TestButton"));
    auto slider = make<Slider>("TestSlider");
    ASSERT_TRUE(slider);
    EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    EXPECT_DOUBLE_EQ(slider->length(), 80);

    // An unknown symbol gives null rather than an exception, and a picture has an empty sound
    // path.
    EXPECT_FALSE(library.create("NoSuchSymbol"));
    EXPECT_FALSE(library.has("NoSuchSymbol"));
    EXPECT_TRUE(library.soundPath("TestBody").empty());
    EXPECT_EQ(library.fontPath().filename(), "Play-Bold.ttf");
    EXPECT_EQ(library.symbols().size(), 13u);  // 3 pictures, 8 clips, a button and a slider
}

TEST(AssetLibraryLoad, NestedReferencesAreCheckedWithTheirPlace) {
    struct Case {
        const char* clips;
        const char* message;
    };
    const Case cases[] = {
        {"<clip name='A'>\n<child name='c' symbol='Nope'/></clip>",
         "clips/c.xml:2: symbol \"A\": child \"c\" names missing symbol \"Nope\""},
        {"<clip name='Inner' frames='3'/><clip name='A'>\n<child name='c' symbol='Inner' "
         "frame='lit'/></clip>",
         "clips/c.xml:2: symbol \"A\": child \"c\" starts \"Inner\" at label \"lit\", which it lacks"},
        {"<clip name='Inner'/><button name='Btn' up='Inner'/><clip name='A'>\n<child name='c' symbol='Btn' "
         "frame='2'/></clip>",
         "clips/c.xml:2: symbol \"A\": child \"c\" gives a frame to \"Btn\", which is not a clip"},
        {"<clip name='Inner' frames='3'/><clip name='A'><child name='c' symbol='Inner' frame='2'/></clip>",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clips);
        platform::Run run;
        TempFolder root;
        std::filesystem::create_directory(root.file("clips"));
        root.write("manifest.json", R"({"pictures": {}, "sounds": {}, "font": "Play-Bold.ttf",
                                        "clips": ["clips/c.xml"]})");
        root.write("clips/c.xml", std::string("<clips>") + c.clips + "</clips>");
        std::string message;
        try {
            AssetLibrary::instance().load(root.path());
        } catch (const AssetError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message);
    }
}

/// Makes every symbol of the game and plays each clip through all its frames, twice round.
TEST(GameLibrary, EverySymbolLoadsAndEveryClipPlays) {
    platform::Run run;
    AssetLibrary& library = AssetLibrary::instance();
    try {
        library.load(VELMORRA_ASSET_DIR);
    } catch (const AssetError& error) {
        FAIL() << error.what();
    }
    for (const std::string& symbol : library.symbols()) {
        SCOPED_TRACE("symbol " + symbol);
        // A sound is not a display object, so its file is checked and create is not called.
        if (!library.soundPath(symbol).empty()) {
            EXPECT_TRUE(std::filesystem::exists(library.soundPath(symbol)));
            continue;
        }
        std::shared_ptr<DisplayObject> made;
        try {
            made = library.create(symbol);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        ASSERT_TRUE(made) << "symbol " << symbol << " makes nothing";
        if (const auto* picture = library.picture(symbol)) {
            EXPECT_TRUE(std::filesystem::exists(picture->file)) << picture->file;
        }
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(made)) {
            for (int frame = 1; frame <= 2 * clip->totalFrames(); ++frame) {
                // A frame's own actions may stop the clip, so play is called before each step. A
                // clip of 20 frames takes 40 steps and so wraps past its end as well.
                clip->play();
                clip->stepFrame();
            }
        }
    }
}

}  // namespace
}  // namespace platform
