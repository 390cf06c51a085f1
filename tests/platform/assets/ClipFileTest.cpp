/*
 * Feeds clip XML as text through the reader and the catalog builder, then checks either the error
 * that comes out or the finished definitions. parse runs the steps in the order they need: add the
 * text, expand templates and repeats, build the catalog. errorOf wraps it for texts that should be
 * refused. The tests cover messages and their place, expansion, keys with frame actions, and the
 * changes listed for each frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetError.h"
#include "platform/assets/ClipCatalogBuilder.h"
#include "platform/assets/ClipFileReader.h"

namespace platform {
namespace {

// The path serves as the label that places in error messages start with.
ClipCatalog parse(const std::string& text) {
    ClipFileReader reader;
    reader.addText(text, "clips/t.xml");
    return buildClipCatalog(reader.expand());
}

// Text that is accepted gives words that match none of the expected messages, so a missing error
// fails the test. Exceptions of other types pass through.
std::string errorOf(const std::string& text) {
    try {
        parse(text);
    } catch (const AssetError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ClipFile, ErrorsNameFileLineAndSymbol) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<clips>\n<clip name='A'>\n</clips>", "clips/t.xml:3: "},
        {"<clips>\n<clip name='A'>\n<child symbol='B' x='1px'/></clip></clips>",
         "clips/t.xml:3: symbol \"A\": \"x\" is \"1px\", not a number"},
        {"<clips>\n\n<clip name='A'><child symbol='B' size='3'/></clip></clips>",
         "clips/t.xml:3: symbol \"A\": <child> has no attribute \"size\""},
        {"<clips><clip name='A'>\n<frame n='2' do='gotoAndStop nowhere'/></clip></clips>",
         "clips/t.xml:2: symbol \"A\": goes to label \"nowhere\""},
        {"<clips><clip name='A' frames='3'>\n<frame n='4' do='stop'/></clip></clips>",
         "clips/t.xml:1: symbol \"A\": uses frame 4 of 3"},
        {"<clips><clip name='A'>\n<frame n='1' do='jump'/></clip></clips>", "\"jump\" is not a frame action"},
        {"<clips>\n<use template='Nope'/></clips>", "clips/t.xml:2: no template \"Nope\""},
        {"<clips><template name='T' params='p'><clip name='{p}'/></template>\n<use template='T'/></clips>",
         "clips/t.xml:2: template \"T\" needs parameter \"p\""},
        {"<clips><clip name='A'>\n<child symbol='B' x='{w + 1}'/></clip></clips>",
         "clips/t.xml:2: attribute x: unknown name \"w\""},
        {"<clips><clip name='A'/>\n<clip name='A'/></clips>", "clips/t.xml:2: symbol \"A\" is written twice"},
        {"<clips><clip name='A'><child symbol='B' from='5'>\n<key frame='3' x='1'/></child></clip></clips>",
         "clips/t.xml:2: symbol \"A\": key frame 3 must come after"},
        {"<clips><clip name='A'><child name='b' symbol='B'/>\n<frame n='2' do='show b; hide "
         "c'/></clip></clips>",
         "clips/t.xml:2: symbol \"A\": shows or hides \"c\", which the clip has no child of"},
        {"<clips><clip name='A'>\n<frame n='2' do='show'/></clip></clips>", "\"show\" is not a frame action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NE(errorOf(c.text).find(c.message), std::string::npos) << errorOf(c.text);
    }
}

TEST(ClipFile, TemplatesRepeatsAndListsExpand) {
    const ClipCatalog catalog = parse(R"(<clips>
        <list name="half" values="17 19 22"/>
        <template name="Engines" params="img type">
          <clip name="Engines_{img}_{type}">
            <child name="left" symbol="Engine_{img}" x="{-half[type]}"/>
            <child name="right" symbol="Engine_{img}" x="{half[type] * 2 - 0.5}" scaleX="-1"/>
          </clip>
        </template>
        <use template="Engines" repeat="img=1_1,2_1; type=0..2"/>
        <clip name="Counter">
          <child name="ms{i}" symbol="Digit" x="{72 - 12 * i}" frame="1" repeat="i=0..6"/>
          <child name="spin" symbol="Wheel" frame="turning" play="true"/>
        </clip>
    </clips>)");
    // Two values of img times three of type make 6 clips, and Counter is the seventh; the range
    // 0..2 includes its end.
    EXPECT_EQ(catalog.clips.size(), 7u);
    const ClipDefinition& engines = *catalog.clips.at("Engines_2_1_2").definition;
    ASSERT_EQ(engines.children.size(), 2u);
    EXPECT_EQ(engines.children[0].symbol, "Engine_2_1");
    // Type 2 picks the third value of the list, 22, as counting starts at 0: left is -22 and right
    // is 22 * 2 - 0.5 = 43.5.
    EXPECT_DOUBLE_EQ(engines.children[0].keys.at(0).x, -22);
    EXPECT_DOUBLE_EQ(engines.children[1].keys.at(0).x, 43.5);
    EXPECT_DOUBLE_EQ(engines.children[1].keys.at(0).scaleX, -1);

    const ClipDefinition& counter = *catalog.clips.at("Counter").definition;
    // Seven digits, i from 0 to 6, and then spin; the digit with i = 6 sits at 72 - 12 * 6 = 0.
    ASSERT_EQ(counter.children.size(), 8u);
    const ChildDefinition& digit = counter.children[6];
    EXPECT_EQ(digit.name, "ms6");
    EXPECT_DOUBLE_EQ(digit.keys.at(0).x, 0);
    EXPECT_EQ(digit.symbol, "Digit");
    EXPECT_EQ(digit.startFrame, "1");
    EXPECT_FALSE(digit.startPlaying);
    EXPECT_EQ(counter.children[7].startFrame, "turning");
    EXPECT_TRUE(counter.children[7].startPlaying);
}

TEST(ClipFile, KeysCarryForwardAndTweenUntilTheLast) {
    const ClipCatalog catalog = parse(R"(<clips><clip name="A">
        <frame n="4" label="mid" do="stop; complete; hide glow; show glow"/>
        <child name="glow" symbol="B" x="10" alpha="0.5" ease="out">
          <key frame="4" y="8" ease="none"/>
          <key frame="9" x="-2" turns="1"/>
        </child></clip></clips>)");
    const ClipDefinition& clip = *catalog.clips.at("A").definition;
    // No length is given, so the last key, at frame 9, sets it.
    EXPECT_EQ(clip.frameCount, 9);
    EXPECT_EQ(clip.frameOfLabel("mid"), 4);
    const std::vector<FrameAction>& actions = clip.actions.at(4);
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[1].kind, FrameAction::Kind::Complete);
    EXPECT_EQ(actions[2].kind, FrameAction::Kind::HideChild);
    EXPECT_EQ(actions[3].kind, FrameAction::Kind::ShowChild);
    EXPECT_EQ(actions[3].child, "glow");
    const auto& keys = clip.children.at(0).keys;
    // The child's own attributes make the first key. The key at frame 4 gives only y and ease, so
    // x stays 10, and the one at frame 9 still has alpha 0.5 from the first.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_TRUE(keys[0].tweened);
    EXPECT_EQ(keys[0].easing, Easing::Out);
    EXPECT_FALSE(keys[1].tweened);
    EXPECT_DOUBLE_EQ(keys[1].x, 10);
    EXPECT_DOUBLE_EQ(keys[1].y, 8);
    EXPECT_DOUBLE_EQ(keys[2].alpha, 0.5);
    EXPECT_DOUBLE_EQ(keys[2].x, -2);
    EXPECT_FALSE(keys[2].tweened);
}

// Each clip, a mirror too, comes with what each frame's step changes: children born or ending (a
// number alone), held on a new key (=) or tweened (~), with the pose the mirror flips.
TEST(ClipFile, ClipsKnowWhatEachStepChanges) {
    const ClipCatalog catalog = parse(R"(<clips><clip name="A" frames="6">
        <child name="still" symbol="B" x="1"/>
        <child name="spark" symbol="B" from="3" to="4"/>
        <child name="swing" symbol="B" rotation="10" ease="linear"><key frame="3" rotation="20" ease="none"/>
        </child></clip><clip name="AR" mirror="A"/></clips>)");
    // The index is the frame, so entry 0 is unused. Children are numbered from 0 as written: still
    // never changes, spark (1) is born on 3 and gone on 5, swing (2) is tweened on 2 and reaches
    // its new key on 3. Stepping from 6 to 1 puts swing back on its first key.
    const std::vector<std::string> changed = {"", "2=", "2~", "1 2=", "", "1", ""};  // frame 1: from 6
    for (const auto& [name, turn] : {std::pair{"A", 15.0}, {"AR", -15.0}}) {
        const ClipSteps& steps = catalog.clips.at(name).definition->steps;
        ASSERT_EQ(steps.frames(), 6) << name;
        for (int frame = 1; frame <= 6; ++frame) {
            std::string seen;
            for (const ClipChange& change : steps.onto(frame)) {
                seen += (seen.empty() ? "" : " ") + std::to_string(change.child);
                seen += change.moves ? (change.held ? "=" : "~") : "";
            }
            EXPECT_EQ(seen, changed[frame]) << name << " @" << frame;
        }
        // Frame 2 lies halfway between the keys at 1 and 3, so the rotation is (10 + 20) / 2 = 15,
        // and the mirror turns it to -15.
        EXPECT_DOUBLE_EQ(steps.onto(2)[0].pose.rotation, turn) << name;
    }
}

}  // namespace
}  // namespace platform
