/*
 * Checks that looking up a dotted path of names still gives the right answer after the tree below
 * the starting sprite has changed. Each Window builds a fresh chain and does one lookup, a Change
 * alters that chain, and the same lookup is then compared with what the Change expects. Paths
 * start below the sprite that is asked, so "root" is not part of them. A second test begins from a
 * lookup that finds nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
namespace {

std::shared_ptr<Sprite> named(const char* name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(name);
    return sprite;
}

/// A window holding panel.gauge.needle, looked up once so that the path is remembered.
struct Window {
    // The window holds its own pointers, so an object taken out of the tree stays alive and can
    // still be compared.
    std::shared_ptr<Sprite> root = named("root");
    std::shared_ptr<Sprite> panel = named("panel");
    std::shared_ptr<Sprite> gauge = named("gauge");
    std::shared_ptr<Sprite> needle = named("needle");

    Window() {
        root->addChild(panel);
        panel->addChild(gauge);
        gauge->addChild(needle);
        // EXPECT, as the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(root->descendant("panel.gauge.needle"), needle);
    }
};

struct Change {
    const char* what;
    std::function<void(Window&)> make;
    /// What the path leads to afterwards: the old needle, another object, or nothing.
    std::function<std::shared_ptr<DisplayObject>(Window&)> expected;
};

TEST(PathLookupTest, ARememberedPathFollowsEveryChangeOnTheWay) {
    // Captured by reference, so it must outlive the table; each row that expects it assigns it in
    // make, which runs first.
    std::shared_ptr<Sprite> other;
    const Change changes[] = {
        {"nothing", [](Window&) {}, [](Window& w) { return w.needle; }},
        {"a change beside the path", [](Window& w) { w.root->addChild(named("help")); },
         [](Window& w) { return w.needle; }},
        {"the end removed", [](Window& w) { w.gauge->removeChild(*w.needle); },
         [](Window&) { return nullptr; }},
        {"a middle removed", [](Window& w) { w.root->removeChild(*w.panel); },
         [](Window&) { return nullptr; }},
        {"the end renamed", [](Window& w) { w.needle->setName("arrow"); }, [](Window&) { return nullptr; }},
        {"a middle renamed", [](Window& w) { w.gauge->setName("dial"); }, [](Window&) { return nullptr; }},
        {"a namesake put first",
         [&other](Window& w) {
             other = named("needle");
             w.gauge->addChildAt(other, 0);
         },
         [&other](Window&) { return other; }},
        {"a namesake moved first",
         [&other](Window& w) {
             other = named("needle");
             w.gauge->addChild(other);
             // A second lookup with both needles present leaves the reordering as the only change
             // still to be noticed.
             EXPECT_EQ(w.root->descendant("panel.gauge.needle"), w.needle);
             w.gauge->setChildIndex(*other, 0);
         },
         [&other](Window&) { return other; }},
        {"a middle replaced by a namesake",
         [&other](Window& w) {
             // The old gauge keeps its needle, so an outdated path would still end at a living
             // object.
             w.panel->removeChild(*w.gauge);
             auto gauge = named("gauge");
             other = named("needle");
             gauge->addChild(other);
             w.panel->addChild(gauge);
         },
         [&other](Window&) { return other; }},
        {"an unnamed object becomes the end",
         [&other](Window& w) {
             other = named("");
             w.gauge->addChildAt(other, 0);
             // Looked up again after the insertion, so that only the renaming can change the
             // answer.
             EXPECT_EQ(w.root->descendant("panel.gauge.needle"), w.needle);
             other->setName("needle");
         },
         [&other](Window&) { return other; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Window window;
        change.make(window);
        EXPECT_EQ(window.root->descendant("panel.gauge.needle"), change.expected(window));
    }
}

TEST(PathLookupTest, APathThatLedNowhereFindsWhatComesLater) {
    Window window;
    EXPECT_EQ(window.root->descendant("panel.gauge.fill"), nullptr);
    auto fill = named("fill");
    window.gauge->addChild(fill);
    EXPECT_EQ(window.root->descendant("panel.gauge.fill"), fill);
    // The needle has no children, so a path going one name beyond it finds nothing.
    EXPECT_EQ(window.root->descendant<Sprite>("panel.gauge.needle.tip"), nullptr);
}

}  // namespace
}  // namespace platform
