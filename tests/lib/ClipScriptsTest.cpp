/*
 * Checks the frame scripts of the game's clips by stepping a stage frame by frame: where a clip
 * stops, jumps, sends its completion event or removes itself. Clips come from the asset library,
 * with their scripts registered, or are built bare from a frame count. A clip moves only while it
 * is on the stage, so a test adds it before counting steps. The frame numbers are those of the art
 * and must change with it.
 */
#include "lib/ClipScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "img/misc/PointImg.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "timeline/gameintro_40.h"

namespace velmorra {
namespace {

// A definition with a length and nothing else, enough for a clip that needs no art.
std::shared_ptr<const platform::ClipDefinition> framesOf(int count) {
    auto definition = std::make_shared<platform::ClipDefinition>();
    definition->frameCount = count;
    return definition;
}

void step(platform::Stage& stage, int frames) {
    for (int i = 0; i < frames; ++i) {
        stage.stepClips();
    }
}

/// A clip of the game's art, made through the library as the game makes it.
std::shared_ptr<platform::MovieClip> libraryClip(const char* symbol) {
    platform::AssetLibrary& library = platform::AssetLibrary::instance();
    library.load(VELMORRA_ASSET_DIR);
    // The scripts must be registered before create(), so that the symbol is made with its own
    // class. The cast gives null for a symbol that is no movie clip, so callers check the result.
    registerClipScripts(library.classes());
    return std::dynamic_pointer_cast<platform::MovieClip>(library.create(symbol));
}

class ClipScriptsTest : public testing::Test {
  protected:
    platform::Run run;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
};

TEST_F(ClipScriptsTest, TheStartComicSkipsToItsCountdownAndCompletesOncePerEnd) {
    auto comic = libraryClip("StartComicsWindow");
    ASSERT_TRUE(comic);
    int completions = 0;
    // The number it points to is never read; the callback counts in `completions`.
    auto counter = std::make_shared<int>(0);
    comic->addEventListener(platform::Event::COMPLETE, counter, &completions,
                            [&completions](platform::Event&) { ++completions; });
    stage->addChild(comic);

    // One step takes the comic from its start straight to frame 406 and signals; it then waits
    // there until play().
    step(*stage, 1);
    EXPECT_EQ(comic->currentFrame(), 406);
    EXPECT_EQ(completions, 1);
    step(*stage, 5);
    EXPECT_EQ(completions, 1);

    comic->play();
    // 32 steps, one a frame, end on the last stop.
    step(*stage, 438 - 406);
    EXPECT_EQ(comic->currentFrame(), 438);
    EXPECT_FALSE(comic->isPlaying());
    EXPECT_EQ(completions, 2);
}

TEST_F(ClipScriptsTest, TheStoryIntroPausesThreeTimesThenShowsTheMenu) {
    auto window = std::make_shared<platform::MovieClip>(framesOf(2), nullptr);
    // The window rests on frame 1, so a change of its frame can come only from the intro.
    window->stop();
    auto intro = std::make_shared<gameintro_40>(framesOf(gameintro_40::kEndFrame), nullptr);
    window->addChild(intro);
    stage->addChild(window);

    int frame = 0;  // the first step only enters frame 1
    // The steps to the next pause are counted from the last one. The three extra steps in between
    // must not move the clip, or the later counts would be off.
    for (int pause : gameintro_40::kPausePoints) {
        step(*stage, pause - frame);
        EXPECT_EQ(intro->currentFrame(), pause);
        EXPECT_TRUE(intro->isPaused());
        step(*stage, 3);
        EXPECT_EQ(intro->currentFrame(), pause) << "rests at its pause point";
        intro->play();
        frame = pause;
    }
    EXPECT_EQ(window->currentFrame(), 1);
    step(*stage, gameintro_40::kEndFrame - frame);
    EXPECT_EQ(window->currentFrame(), gameintro_40::kMenuFrame);
    EXPECT_FALSE(window->isPlaying());
}

TEST_F(ClipScriptsTest, ChallengeMarksIdleInTheirLoopAndSignalOnceAtTheEndOfOff) {
    struct Mark {
        const char* symbol;
        int loopBack;  ///< the frame whose script sends the clip back into the idle loop
        int signal;    ///< the frame that sends the completion event after "off"
    };
    for (const Mark& mark : {Mark{"CheckpointMarkImg", 19, 30}, Mark{"TargeterImg", 19, 30},
                             Mark{"VertCheckpointsImg", 12, 23}}) {
        SCOPED_TRACE(mark.symbol);
        auto clip = libraryClip(mark.symbol);
        ASSERT_TRUE(clip);
        const int loop = clip->frameOfLabel("loop");
        const int off = clip->frameOfLabel("off");
        EXPECT_GE(loop, 1);
        // The frames lie in the order loop, loopBack, off, signal, so a clip that turns back at
        // loopBack does not run into the off part by itself.
        EXPECT_LT(loop, mark.loopBack);
        EXPECT_GT(off, mark.loopBack);
        EXPECT_LT(off, mark.signal);

        int completions = 0;
        auto counter = std::make_shared<int>(0);
        clip->addEventListener(platform::Event::COMPLETE, counter, &completions,
                               [&completions](platform::Event&) { ++completions; });
        stage->addChild(clip);
        // Long enough to go round the loop several times, such as 90 steps for a loop that turns
        // back at 19.
        for (int i = 0; i < 3 * mark.signal; ++i) {
            step(*stage, 1);
            ASSERT_LT(clip->currentFrame(), mark.loopBack) << "left alone it stays in its idle loop";
        }
        EXPECT_EQ(completions, 0);

        clip->gotoAndPlay("off");
        // gotoAndPlay() already stands on the off frame, so only the difference is stepped.
        step(*stage, mark.signal - off);
        EXPECT_EQ(clip->currentFrame(), mark.signal);
        EXPECT_EQ(completions, 1);
        // It does not stop there: it plays on into its idle loop and signals no more.
        step(*stage, 3 * mark.signal);
        EXPECT_TRUE(clip->isPlaying());
        EXPECT_LT(clip->currentFrame(), mark.loopBack);
        EXPECT_EQ(completions, 1);
        stage->removeChild(*clip);
    }
}

TEST_F(ClipScriptsTest, HeightBarMarksRestUntilPlayedThenTakeThemselvesAway) {
    for (const auto& [symbol, lastFrame] :
         {std::pair{"CheckpointBarImg", 31}, std::pair{"RecordBarImg", 11}}) {
        SCOPED_TRACE(symbol);
        auto bar = std::make_shared<platform::Sprite>();
        auto mark = libraryClip(symbol);
        ASSERT_TRUE(mark);
        bar->addChild(mark);
        stage->addChild(bar);
        // Without a stop on frame 1, this many steps would play the mark to its end and remove it.
        step(*stage, 2 * lastFrame);
        EXPECT_EQ(mark->currentFrame(), 1);
        EXPECT_EQ(bar->numChildren(), 1u);

        mark->play();
        // From frame 1 this reaches the frame before the last, 30 of 31; the next step enters the
        // last and removes the mark.
        step(*stage, lastFrame - 2);
        EXPECT_EQ(bar->numChildren(), 1u);
        step(*stage, 1);
        EXPECT_EQ(bar->numChildren(), 0u);
        stage->removeChild(*bar);
    }
}

/// Steps the stage until the clip stops of itself; false when it plays on past `limit` frames.
bool runToStop(platform::Stage& stage, const platform::MovieClip& clip, int limit = 400) {
    // Playing is checked before each step, so a clip already at rest returns true at once without
    // moving. Callers start it first.
    for (int i = 0; i < limit && clip.isPlaying(); ++i) {
        stage.stepClips();
    }
    return !clip.isPlaying();
}

bool tapIconShows(const platform::MovieClip& help) {
    // A missing icon counts as not showing.
    const auto icon = help.getChildByName("mouseIco");
    return icon && icon->visible();
}

/// The help clip's pages: where each waits for a tap and where it ends.
struct HelpPageFrames {
    std::vector<int> stops;
    int end;
};
// The pages follow each other without a gap: a page starts on the frame after the end of the one
// before, so the second runs from 88 to 234. Both tests below rely on this order.
const std::vector<HelpPageFrames> kHelpPages = {
    {{70}, 87},
    {{157, 213}, 234},
    {{304, 361}, 382},
    {{451, 508}, 529},
    {{603}, 620},
    {{690}, 707},
    {{777, 839}, 860},
    {{930}, 947},
    {{1017}, 1033},
    {{1103}, 1120},
    {{1178, 1233, 1269}, 1283},
    {{1342}, 1354},
    {{1404}, 1412},
    {{1464}, 1469},
    {{1521}, 1527},
    {{1593, 1650}, 1671},
    {{1680}, 1684},
};

TEST_F(ClipScriptsTest, EveryHelpPageWaitsAtItsTapStopsAndCompletesOnceAtItsEnd) {
    auto help = libraryClip("lib.help.HelpMov");
    ASSERT_TRUE(help);
    int completions = 0;
    auto counter = std::make_shared<int>(0);
    help->addEventListener(platform::Event::COMPLETE, counter, &completions,
                           [&completions](platform::Event&) { ++completions; });
    stage->addChild(help);
    int first = 1;
    for (const HelpPageFrames& page : kHelpPages) {
        SCOPED_TRACE(page.end);
        help->gotoAndPlay(first);
        for (const int stop : page.stops) {
            ASSERT_TRUE(runToStop(*stage, *help));
            EXPECT_EQ(help->currentFrame(), stop);
            help->play();
        }
        // The end of a page is a stop too, and the completion must have come exactly once by then;
        // an extra signal at a tap stop would make it 2.
        ASSERT_TRUE(runToStop(*stage, *help));
        EXPECT_EQ(help->currentFrame(), page.end);
        EXPECT_EQ(completions, 1);
        completions = 0;
        first = page.end + 1;
    }
}

TEST_F(ClipScriptsTest, EachHelpTypeOpensOnItsPageAtATapStopWithTheHandShowing) {
    struct Type {
        const char* label;
        bool inFlight;  ///< shown in flight, where a tap steers the page's demo
    };
    const Type types[] = {{"help1", true},    {"mouse", true},     {"cargo", true},     {"weakCargo", true},
                          {"return", true},   {"blackHole", true}, {"info", true},      {"Cinfo", true},
                          {"missile", true},  {"Cmissile", true},  {"speedrace", true}, {"race", true},
                          {"cosmrace", true}, {"shop", false},     {"mission2", false}};
    // One clip goes through all types, so the last two also show that a demo from an earlier page
    // is gone.
    auto help = libraryClip("lib.help.HelpMov");
    ASSERT_TRUE(help);
    stage->addChild(help);
    for (const Type& type : types) {
        SCOPED_TRACE(type.label);
        const int label = help->frameOfLabel(type.label);
        ASSERT_GT(label, 0);
        help->gotoAndPlay(type.label);
        ASSERT_TRUE(runToStop(*stage, *help));
        const int stop = help->currentFrame();
        // A page is known by its first tap stop, so a label placed after that stop would find
        // none. Stopping at 157 finds the second page, whose start is 87 + 1.
        const auto page = std::find_if(kHelpPages.begin(), kHelpPages.end(),
                                       [stop](const HelpPageFrames& p) { return p.stops.front() == stop; });
        ASSERT_NE(page, kHelpPages.end()) << "stopped at " << stop << ", not at a page's first tap stop";
        const int pageStart = page == kHelpPages.begin() ? 1 : std::prev(page)->end + 1;
        EXPECT_GE(label, pageStart) << "the label lies inside the page";
        EXPECT_TRUE(tapIconShows(*help));
        // The last child is drawn on top of the others.
        EXPECT_EQ(help->children().back(), help->getChildByName("mouseIco")) << "the hand lies on top";
        EXPECT_EQ(help->child<platform::MovieClip>("demo") != nullptr, type.inFlight);
    }
}

TEST_F(ClipScriptsTest, APointOfTheArtTakesItselfAwayOnTheStage) {
    auto holder = std::make_shared<platform::Sprite>();
    auto point = std::dynamic_pointer_cast<PointImg>(libraryClip("img.misc.PointImg"));
    ASSERT_TRUE(point) << "the library makes the point with its script";
    EXPECT_GT(point->numChildren(), 0u) << "and with a drawing";
    holder->addChild(point);
    step(*stage, 2);  // off the display nothing steps and nothing happens
    EXPECT_EQ(holder->numChildren(), 1u);

    stage->addChild(holder);
    // The point's script runs on the first step on the stage and takes it off its parent, leaving
    // the holder empty.
    step(*stage, 1);
    EXPECT_EQ(holder->numChildren(), 0u);
}

}  // namespace
}  // namespace velmorra
