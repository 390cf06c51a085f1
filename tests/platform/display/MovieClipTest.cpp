#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DisplayFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

/// Records the frames whose scripts ran, in order.
struct Recorder {
    std::vector<int> frames;
    void hit(int frame) { frames.push_back(frame); }
};

std::shared_ptr<ClipDefinition> clipOf(int frames) {
    auto def = std::make_shared<ClipDefinition>();
    def->frameCount = frames;
    return def;
}

/// Every frame of `clip` records itself on entry.
void recordAll(MovieClip& clip, const std::shared_ptr<Recorder>& recorder) {
    static int tags[64];
    for (int f = 1; f <= clip.totalFrames(); ++f) {
        clip.addFrameScript(f, recorder, &tags[f],
                            [weak = std::weak_ptr<Recorder>(recorder), f] { weak.lock()->hit(f); });
    }
}

/// A clip of `frames` frames with one marker, `name`, posed by `keys`.
std::shared_ptr<ClipDefinition> markerClip(int frames, const char* name, std::vector<ChildKey> keys) {
    auto def = clipOf(frames);
    ChildDefinition child;
    child.kind = ChildKind::Marker;
    child.name = name;
    child.keys = std::move(keys);
    def->children.push_back(child);
    return def;
}

FrameAction act(FrameAction::Kind kind, int frame = 0, std::string label = {}) {
    FrameAction a;
    a.kind = kind;
    a.frame = frame;
    a.label = std::move(label);
    return a;
}

}  // namespace

class MovieClipTest : public DisplayTest {};

TEST_F(MovieClipTest, FirstScriptRunsAtFirstStepThenPlaysAndLoops) {
    auto clip = std::make_shared<MovieClip>(clipOf(3), nullptr);
    auto recorder = std::make_shared<Recorder>();
    recordAll(*clip, recorder);
    EXPECT_TRUE(recorder->frames.empty()) << "no script runs in the constructor";
    stage->addChild(clip);
    for (int i = 0; i < 5; ++i) {
        stage->advance();
    }
    EXPECT_EQ(recorder->frames, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, ClipsOffTheDisplayDoNotAdvance) {
    auto clip = std::make_shared<MovieClip>(clipOf(3), nullptr);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(clip);
    stage->advance();
    EXPECT_EQ(clip->currentFrame(), 1);
    stage->addChild(holder);
    stage->advance();  // the first step on the display runs frame 1's script only
    stage->advance();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, GotoRunsTargetScriptAtOnceAndJumpsFromScriptsAfterThem) {
    auto def = clipOf(10);
    def->labels["end"] = 8;
    def->actions[1].push_back(act(FrameAction::Kind::GotoAndStop, 0, "end"));
    auto clip = std::make_shared<MovieClip>(def, nullptr);
    auto recorder = std::make_shared<Recorder>();
    recordAll(*clip, recorder);
    stage->addChild(clip);

    stage->advance();
    // Frame 1's own script finishes before the jump's target runs; frames between are never entered.
    EXPECT_EQ(recorder->frames, (std::vector<int>{1, 8}));
    EXPECT_FALSE(clip->isPlaying());

    recorder->frames.clear();
    clip->gotoAndPlay(4);
    EXPECT_EQ(recorder->frames, (std::vector<int>{4})) << "a go-to from outside runs its target at once";
    clip->gotoAndPlay(4);
    EXPECT_EQ(recorder->frames.size(), 1U) << "the frame already shown is not entered again";
    EXPECT_FALSE(clip->gotoAndStop(std::string_view("nowhere")));
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(MovieClipTest, FramesOutOfRangeShowTheFirstOrLast) {
    auto clip = std::make_shared<MovieClip>(clipOf(6), nullptr);
    struct Case {
        int asked;
        int shown;
    };
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{7, 6}, Case{1000, 6}, Case{3, 3}}) {
        clip->gotoAndStop(c.asked);
        EXPECT_EQ(clip->currentFrame(), c.shown) << c.asked;
    }
    clip->gotoAndStop(5);
    clip->nextFrame();
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 6) << "nextFrame holds at the last frame";
    stage->addChild(clip);
    stage->advance();
    EXPECT_EQ(clip->currentFrame(), 6) << "nextFrame also stops the clip";
}

TEST_F(MovieClipTest, CompletionIsSentEachPassAndStopsHoldIt) {
    // Like a help page: a tap stop at 3 and the page's end at 5 that stops and completes.
    auto def = clipOf(6);
    def->actions[3].push_back(act(FrameAction::Kind::Stop));
    def->actions[5].push_back(act(FrameAction::Kind::Stop));
    def->actions[5].push_back(act(FrameAction::Kind::Complete));
    auto clip = std::make_shared<MovieClip>(def, nullptr);
    int completions = 0;
    static int tag;
    clip->addEventListener(Event::COMPLETE, clip, &tag, [&](Event& e) {
        EXPECT_EQ(e.target(), clip.get());
        ++completions;
    });
    stage->addChild(clip);
    for (int i = 0; i < 6; ++i) {
        stage->advance();
    }
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->play();
    for (int i = 0; i < 6; ++i) {
        stage->advance();
    }
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(MovieClipTest, ClipRemovingItselfDuringTheStepLeavesTheWalkWhole) {
    auto def = clipOf(3);
    def->actions[2].push_back(act(FrameAction::Kind::RemoveSelf));
    auto first = std::make_shared<MovieClip>(def, nullptr);
    auto second = std::make_shared<MovieClip>(clipOf(3), nullptr);
    stage->addChild(first);
    stage->addChild(second);
    std::weak_ptr<MovieClip> gone = first;
    first.reset();
    stage->advance();
    stage->advance();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(second->currentFrame(), 2);
    EXPECT_EQ(stage->numChildren(), 1U);
}

// A clip's script takes away a sibling that has not had its step yet, and with it the sibling's last
// owner: the walk passes the gone sibling by, and the clip after it still steps.
TEST_F(MovieClipTest, AStepTakingAwayALaterSiblingLeavesTheWalkWhole) {
    auto holder = std::make_shared<Sprite>();
    auto remover = std::make_shared<MovieClip>(clipOf(3), nullptr);
    auto victim = std::make_shared<MovieClip>(clipOf(3), nullptr);
    auto last = std::make_shared<MovieClip>(clipOf(3), nullptr);
    stage->addChild(holder);
    holder->addChild(remover);
    holder->addChild(victim);
    holder->addChild(last);
    std::weak_ptr<MovieClip> gone = victim;
    victim.reset();
    // The script holds its container weakly, or the two would keep each other.
    remover->addFrameScript(2, remover, nullptr, [box = std::weak_ptr<Sprite>(holder), gone] {
        const auto leaving = gone.lock();
        if (const auto container = box.lock(); container && leaving) {
            container->removeChild(*leaving);
        }
    });
    stage->advance();
    stage->advance();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(holder->numChildren(), 2U);
    EXPECT_EQ(last->currentFrame(), 2);
    stage->advance();
    EXPECT_EQ(last->currentFrame(), 3);
}

TEST_F(MovieClipTest, TweensFollowTheirEasing) {
    // x runs from 0 at frame 1 to 100 at frame 11; at frame 6 half the time has gone.
    struct Case {
        Easing easing;
        int frame;
        double x;
    };
    const Case cases[] = {
        {Easing::Linear, 6, 50.0}, {Easing::In, 6, 25.0},    {Easing::Out, 6, 75.0},
        {Easing::InOut, 3, 8.0},   {Easing::InOut, 9, 92.0}, {Easing::Linear, 11, 100.0},
    };
    for (const Case& c : cases) {
        ChildKey from;
        from.tweened = true;
        from.easing = c.easing;
        ChildKey to;
        to.frame = 11;
        to.x = 100.0;
        MovieClip clip(markerClip(12, "dot", {from, to}), nullptr);
        clip.gotoAndStop(c.frame);
        EXPECT_NEAR(clip.getChildByName("dot")->x(), c.x, 1e-9)
            << static_cast<int>(c.easing) << " @" << c.frame;
    }
}

TEST_F(MovieClipTest, JumpsBackAndForthFindTheKeyInForce) {
    // x holds 0 from frame 1, runs from 30 at frame 4 to 70 at frame 8, and holds 70 to the end.
    ChildKey start;
    ChildKey travel;
    travel.frame = 4;
    travel.x = 30.0;
    travel.tweened = true;
    ChildKey end;
    end.frame = 8;
    end.x = 70.0;
    MovieClip clip(markerClip(10, "dot", {start, travel, end}), nullptr);
    struct Step {
        int frame;
        std::optional<double> movedByCode;  // set after the jump
        double x;
    };
    // From frame 9 on the art holds the last key, so the place code gives the dot stays until a frame
    // of another key.
    const Step steps[] = {
        {2, {}, 0.0},  {4, {}, 30.0}, {6, {}, 50.0},  {8, {}, 70.0},   {3, {}, 0.0},
        {7, {}, 60.0}, {1, {}, 0.0},  {5, {}, 40.0},  {9, 12.0, 12.0}, {10, {}, 12.0},
        {8, {}, 12.0}, {7, {}, 60.0}, {10, {}, 70.0},
    };
    for (const Step& step : steps) {
        clip.gotoAndStop(step.frame);
        const auto dot = clip.getChildByName("dot");
        if (step.movedByCode) {
            dot->setX(*step.movedByCode);
        }
        EXPECT_DOUBLE_EQ(dot->x(), step.x) << "frame " << step.frame;
    }
}

TEST_F(MovieClipTest, TweenTurnsTheShortWayAndMixesAlphaAndTint) {
    ChildKey from;
    from.rotation = 170.0;
    from.alpha = 0.0;
    from.tweened = true;
    ChildKey to;
    to.frame = 5;
    to.rotation = -150.0;  // 40 degrees on, clockwise, across 180
    to.alpha = 1.0;
    to.tint = ColorTransform::tint(0xFF0000, 1.0);
    MovieClip clip(markerClip(5, "needle", {from, to}), nullptr);
    clip.gotoAndStop(2);  // a quarter of the way
    const auto needle = clip.getChildByName("needle");
    EXPECT_NEAR(needle->rotation(), 180.0, 1e-9);
    EXPECT_NEAR(needle->alpha(), 0.25, 1e-12);
    EXPECT_NEAR(needle->colorTransform().redMultiplier, 0.75, 1e-12);
    EXPECT_NEAR(needle->colorTransform().redOffset, 255.0 * 0.25, 1e-9);
}

TEST_F(MovieClipTest, ChildrenLiveInTheirSpanAndCodeMayMoveStillOnes) {
    auto def = clipOf(6);
    ChildDefinition back;
    back.kind = ChildKind::Marker;
    back.name = "back";
    ChildKey rest;
    rest.x = 10.0;
    rest.y = 20.0;
    back.keys = {rest};
    ChildDefinition spark;
    spark.kind = ChildKind::Marker;
    spark.name = "spark";
    spark.firstFrame = 3;
    spark.lastFrame = 4;
    def->children = {back, spark};
    MovieClip clip(def, nullptr);
    clip.getChildByName("back")->setX(42.0);
    EXPECT_EQ(clip.getChildByName("spark"), nullptr);
    clip.gotoAndStop(3);
    ASSERT_NE(clip.getChildByName("spark"), nullptr);
    EXPECT_EQ(clip.getChildIndex(*clip.getChildByName("spark")), 1) << "the art's depth order holds";
    EXPECT_EQ(clip.getChildByName("back")->x(), 42.0) << "the art never moves it, so code's place stays";
    // Where the art itself puts a child stays known after code has moved it.
    EXPECT_EQ(clip.artPosition("back"), (Point{10.0, 20.0}));
    EXPECT_EQ(clip.artPosition("spark"), (Point{0.0, 0.0}));
    clip.gotoAndStop(5);
    EXPECT_EQ(clip.getChildByName("spark"), nullptr);
    EXPECT_EQ(clip.artPosition("spark"), std::nullopt);
    EXPECT_EQ(clip.artPosition("nothing"), std::nullopt);
}

TEST_F(MovieClipTest, ShowAndHideRunInOrderWithTheFramesOtherActions) {
    auto def = clipOf(3);
    for (const char* name : {"tag", "glow"}) {
        ChildDefinition child;
        child.kind = ChildKind::Marker;
        child.name = name;
        child.visible = std::string(name) == "glow";
        def->children.push_back(child);
    }
    FrameAction show = act(FrameAction::Kind::ShowChild);
    show.child = "tag";
    FrameAction hide = act(FrameAction::Kind::HideChild);
    hide.child = "glow";
    FrameAction hideMissing = act(FrameAction::Kind::HideChild);
    hideMissing.child = "nobody";
    def->actions[2] = {show, act(FrameAction::Kind::Complete), hide, hideMissing};
    auto clip = std::make_shared<MovieClip>(def, nullptr);
    const auto tag = clip->getChildByName("tag");
    const auto glow = clip->getChildByName("glow");
    std::vector<std::pair<bool, bool>> seen;  // (tag, glow) visibility at each completion
    static int completeKey;
    clip->addEventListener(Event::COMPLETE, clip, &completeKey,
                           [&](Event&) { seen.emplace_back(tag->visible(), glow->visible()); });
    EXPECT_FALSE(tag->visible());
    clip->gotoAndStop(2);
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_FALSE(glow->visible());
    clip->gotoAndStop(3);
    EXPECT_TRUE(tag->visible()) << "what a frame shows stays shown on the frames after it";
}

TEST_F(MovieClipTest, NestedClipsStartOnTheirFrameBeforeJoiningAndRunItAtTheirFirstStep) {
    auto inner = clipOf(6);
    inner->labels["lit"] = 4;
    std::vector<std::shared_ptr<Recorder>> recorders;  // one for each nested clip, in the order made
    const SymbolFactory symbols = [&](std::string_view) -> std::shared_ptr<DisplayObject> {
        auto made = std::make_shared<MovieClip>(inner, nullptr);
        auto recorder = std::make_shared<Recorder>();
        recordAll(*made, recorder);
        // What the clip shows the moment it joins its parent.
        static int addedKey;
        made->addEventListener(Event::ADDED, recorder, &addedKey,
                               [shown = made.get(), weak = std::weak_ptr(recorder)](Event&) {
                                   weak.lock()->hit(-shown->currentFrame());
                               });
        recorders.push_back(recorder);
        return made;
    };
    struct Case {
        const char* name;
        const char* startFrame;
        bool startPlaying;
        int frameAtStart;
        std::vector<int> scriptsAfterTwoSteps;  // a negative entry is the frame shown when added
        int frameAfterTwoSteps;
    };
    const Case cases[] = {
        {"plain", "", false, 1, {-1, 1, 2}, 2},
        {"held", "3", false, 3, {-3, 3}, 3},
        {"label", "lit", false, 4, {-4, 4}, 4},
        {"playing", "lit", true, 4, {-4, 4, 5}, 5},
    };
    auto outer = clipOf(1);
    for (const Case& c : cases) {
        ChildDefinition child;
        child.name = c.name;
        child.symbol = "Inner";
        child.startFrame = c.startFrame;
        child.startPlaying = c.startPlaying;
        outer->children.push_back(child);
    }
    auto clip = std::make_shared<MovieClip>(outer, symbols);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto nested = clip->child<MovieClip>(c.name);
        ASSERT_TRUE(nested);
        EXPECT_EQ(nested->currentFrame(), c.frameAtStart);
        EXPECT_EQ(recorders.at(i)->frames, std::vector<int>{-c.frameAtStart})
            << "no script runs before the first step";
    }
    stage->addChild(clip);
    stage->advance();
    stage->advance();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recorders.at(i)->frames, c.scriptsAfterTwoSteps);
        EXPECT_EQ(clip->child<MovieClip>(c.name)->currentFrame(), c.frameAfterTwoSteps);
    }
}

namespace {
/// A clip that counts its steps.
class CountedClip : public MovieClip {
  public:
    using MovieClip::MovieClip;
    void stepFrame() override {
        ++steps;
        MovieClip::stepFrame();
    }
    int steps = 0;
};
}  // namespace

// The frame step passes by what rests: a stopped clip is stepped once, for its first script, and again
// only once something plays it, adds a clip beside it or below it, or starts it on a frame.
TEST_F(MovieClipTest, OnlyClipsThatPlayAreStepped) {
    auto stopsAtOnce = clipOf(3);
    stopsAtOnce->actions[1].push_back(act(FrameAction::Kind::Stop));
    auto holder = std::make_shared<Sprite>();
    auto still = std::make_shared<CountedClip>(stopsAtOnce, nullptr);
    auto playing = std::make_shared<CountedClip>(clipOf(3), nullptr);
    auto inner = std::make_shared<Sprite>();
    auto nested = std::make_shared<CountedClip>(stopsAtOnce, nullptr);
    inner->addChild(nested);
    holder->addChild(still);
    holder->addChild(inner);
    stage->addChild(holder);
    stage->addChild(playing);
    for (int i = 0; i < 5; ++i) {
        stage->advance();
    }
    EXPECT_EQ(still->steps, 1);
    EXPECT_EQ(nested->steps, 1);
    EXPECT_EQ(playing->steps, 5);

    nested->play();  // deep below resting containers
    stage->advance();
    stage->advance();
    EXPECT_EQ(nested->currentFrame(), 3);
    EXPECT_EQ(still->steps, 1);

    auto added = std::make_shared<CountedClip>(clipOf(3), nullptr);
    holder->addChild(added);
    stage->advance();
    stage->advance();
    EXPECT_EQ(added->currentFrame(), 2) << "a clip added under resting ones plays from its first step";

    still->gotoAndPlay(2);
    stage->advance();
    EXPECT_EQ(still->currentFrame(), 3);
    EXPECT_EQ(still->steps, 2);
}

// A script that plays a clip the step has already passed in this frame starts it from the next frame,
// as before; one that plays a clip still to come steps it in this frame.
TEST_F(MovieClipTest, AClipPlayedByAnotherClipsScriptStepsFromWhereTheWalkIs) {
    auto stopsAtOnce = clipOf(3);
    stopsAtOnce->actions[1].push_back(act(FrameAction::Kind::Stop));
    auto before = std::make_shared<CountedClip>(stopsAtOnce, nullptr);
    auto after = std::make_shared<CountedClip>(stopsAtOnce, nullptr);
    auto trigger = std::make_shared<MovieClip>(clipOf(4), nullptr);
    stage->addChild(before);
    stage->addChild(trigger);
    stage->addChild(after);
    auto owner = std::make_shared<Recorder>();
    static int tag;
    trigger->addFrameScript(3, owner, &tag, [&before, &after] {
        before->play();
        after->play();
    });
    stage->advance();
    stage->advance();
    EXPECT_EQ(before->steps, 1);
    stage->advance();  // the trigger enters frame 3
    EXPECT_EQ(before->currentFrame(), 1) << "passed already in this frame";
    EXPECT_EQ(after->currentFrame(), 2) << "still to come in this frame";
    stage->advance();
    EXPECT_EQ(before->currentFrame(), 2);
    EXPECT_EQ(after->currentFrame(), 3);
}

namespace {

ChildKey keyAt(int frame, double x, bool tweened = false) {
    ChildKey key;
    key.frame = frame;
    key.x = x;
    key.tweened = tweened;
    return key;
}

ChildDefinition placed(const char* name, std::vector<ChildKey> keys, int first = 1, int last = 0) {
    ChildDefinition child;
    child.kind = ChildKind::Marker;
    child.name = name;
    child.keys = std::move(keys);
    child.firstFrame = first;
    child.lastFrame = last;
    return child;
}

/// Held keys (one repeating the pose before it), tweens (one between equal poses), children born and
/// ending mid-run, a text field whose keys change only its text, and one that moves on every frame.
std::shared_ptr<ClipDefinition> busyClip() {
    auto def = clipOf(12);
    ChildKey turn = keyAt(6, 9.0, true);
    turn.y = 2.0;
    turn.rotation = 30.0;
    turn.easing = Easing::InOut;
    turn.extraTurns = 1;
    ChildKey faded = keyAt(10, 0.0);
    faded.rotation = -170.0;
    faded.alpha = 0.5;
    faded.tint = ColorTransform::tint(0xFF0000, 0.5);
    def->children.push_back(placed("base", {keyAt(1, 5.0), keyAt(4, 5.0), turn, faded}));
    ChildDefinition label = placed("label", {});
    label.kind = ChildKind::Text;
    for (const auto& [frame, text] : {std::pair{1, "a"}, {3, "b"}, {5, "b"}, {8, "c"}}) {
        ChildKey key = keyAt(frame, 0.0, frame == 5);
        key.text = text;
        label.keys.push_back(key);
    }
    def->children.push_back(label);
    def->children.push_back(placed("spark", {keyAt(1, 0.0, true), keyAt(5, 40.0)}, 3, 5));
    def->children.push_back(placed("flat", {keyAt(2, 7.0, true), keyAt(9, 7.0)}));
    def->children.push_back(placed("late", {}, 7));
    def->children.push_back(placed("early", {keyAt(1, 3.0)}, 1, 2));
    def->children.push_back(placed("tail", {keyAt(1, 0.0, true), keyAt(12, 110.0)}));
    def->steps = ClipSteps(*def);
    return def;
}

/// Every child of the clip, in depth order, with its whole pose and text.
std::string shown(const MovieClip& clip) {
    std::ostringstream out;
    out.precision(17);
    for (const auto& child : clip.children()) {
        const ColorTransform& tint = child->colorTransform();
        out << child->name() << " " << child->x() << "," << child->y() << " " << child->scaleX() << "x"
            << child->scaleY() << " r" << child->rotation() << " a" << child->alpha() << " t"
            << tint.redMultiplier << "/" << tint.redOffset << "/" << tint.alphaMultiplier;
        if (const auto* text = dynamic_cast<const TextField*>(child.get())) {
            out << " '" << text->text() << "'";
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace

// A step places only the children the step changes; a clip put on each frame by a go-to, which places
// them all, must show the same at every frame: through births, ends, tweens, held keys, jumps from
// outside, from a script and from a child's arrival, the loop back to the start, and code that moves
// or takes away children.
TEST_F(MovieClipTest, StepsShowWhatAFullLayoutShows) {
    const auto def = busyClip();
    auto stepped = std::make_shared<MovieClip>(def, nullptr);
    auto jumped = std::make_shared<MovieClip>(def, nullptr);
    auto owner = std::make_shared<Recorder>();
    bool jumpedBack = false;
    stepped->addFrameScript(9, owner, &jumpedBack, [&] {
        if (!std::exchange(jumpedBack, true)) {
            stepped->gotoAndPlay(6);
        }
    });
    // The second time "late" is born, its arrival sends the clip elsewhere in the middle of the step.
    int lateArrivals = 0;
    stepped->addEventListener(Event::ADDED, owner, &lateArrivals, [&](Event& event) {
        const auto* child = dynamic_cast<const DisplayObject*>(event.target());
        if (child != nullptr && child->name() == "late" && ++lateArrivals == 2) {
            stepped->gotoAndPlay(2);
        }
    });
    stage->addChild(stepped);
    for (int step = 1; step <= 50; ++step) {
        if (step == 20) {
            stepped->gotoAndPlay(3);
        }
        stage->advance();
        jumped->gotoAndStop(stepped->currentFrame());
        ASSERT_EQ(shown(*stepped), shown(*jumped))
            << "step " << step << ", frame " << stepped->currentFrame();
        // What code does to the children, it does to both clips.
        for (MovieClip* clip : {stepped.get(), jumped.get()}) {
            if (step == 3) {
                clip->getChildByName("flat")->setX(70.0);  // the art gives it the same pose throughout
                clip->getChildByName("base")->setY(-4.0);  // held here, tweened later
            }
            if (step == 4) {
                clip->removeChild(*clip->getChildByName("spark"));
            }
        }
    }
}
