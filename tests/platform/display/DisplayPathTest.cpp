/*
 * Checks paths of dotted names that remember the objects they found, against a plain walk that
 * remembers nothing. One small tree is changed step by step, and after each change the remembering
 * path, the plain walk and the container's own look-up must agree. Further tests use one path
 * under two roots and a path of twelve names. The danger in all of them is a kept object being
 * returned after the tree has stopped leading to it.
 */
#include "platform/display/DisplayPath.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Run.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace platform {
namespace {

// Gives back the concrete type, so the result can be kept as a Sprite and still be added as a
// child.
template <class T>
std::shared_ptr<T> named(const std::string& name) {
    auto made = std::make_shared<T>();
    made->setName(name);
    return made;
}

/// The path followed by hand, one name at a time, with no memory of earlier look-ups.
std::shared_ptr<DisplayObject> lookUp(const DisplayObjectContainer& root, std::string_view path) {
    // Each round takes the name before the first dot and steps into that child:
    // "panel.gauge.needle" becomes "gauge.needle", then "needle". Without a dot, find gives npos,
    // substr takes all that is left, and the child found is the answer.
    const DisplayObjectContainer* here = &root;
    for (;;) {
        const auto dot = path.find('.');
        auto child = here->getChildByName(path.substr(0, dot));
        if (!child || dot == std::string_view::npos) {
            return child;
        }
        path.remove_prefix(dot + 1);
        // A child that can hold no others ends the walk while names are still left, so the path
        // leads nowhere.
        if ((here = child->asContainer()) == nullptr) {
            return nullptr;
        }
    }
}

/// A window with "panel.gauge.needle", where every change below might leave a kept part behind.
struct Window {
    // The window keeps its own references to the panel and the gauge, so they outlive removal from
    // the tree; the needle belongs to the gauge alone.
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> panel = named<Sprite>("panel");
    std::shared_ptr<Sprite> gauge = named<Sprite>("gauge");
    Window() {
        root->addChild(panel);
        panel->addChild(gauge);
        gauge->addChild(named<Sprite>("needle"));
    }
};

// After each change the kept part must be exactly what a fresh look-up by the path finds now.
TEST(DisplayPathTest, AKeptPartIsAlwaysWhatThePathLeadsToNow) {
    // The changes build on one another and their order matters. For example, renaming the child at
    // index 0 hits the needle put there one step earlier, which leaves the older needle as the
    // only one of that name.
    const struct {
        const char* change;
        std::function<void(Window&)> apply;
    } changes[] = {
        {"nothing", [](Window&) {}},
        {"the part replaced",
         [](Window& w) {
             w.gauge->removeChildByName("needle");
             w.gauge->addChild(named<Sprite>("needle"));
         }},
        {"a container on the way replaced",
         [](Window& w) {
             // The old panel leaves with its gauge and needle still inside, so a path that checked
             // only the lower links would go on returning the old needle.
             w.root->removeChild(*w.panel);
             w.panel = named<Sprite>("panel");
             w.gauge = named<Sprite>("gauge");
             w.gauge->addChild(named<Sprite>("needle"));
             w.panel->addChild(w.gauge);
             w.root->addChild(w.panel);
         }},
        {"another of the name put first", [](Window& w) { w.gauge->addChildAt(named<Sprite>("needle"), 0); }},
        {"the part renamed", [](Window& w) { w.gauge->getChildAt(0)->setName("old"); }},
        {"the part gone", [](Window& w) { w.gauge->removeChildren(); }},
        {"the missing part added", [](Window& w) { w.gauge->addChild(named<Sprite>("needle")); }},
        {"a container on the way renamed", [](Window& w) { w.panel->setName("moved"); }},
        {"the container back", [](Window& w) { w.panel->setName("panel"); }},
        {"a part of another kind",
         [](Window& w) {
             w.gauge->removeChildren();
             w.gauge->addChild(named<Shape>("needle"));
         }},
    };
    platform::Run run;
    Window window;
    // Both paths live through the whole loop, so each look-up starts from what the one before it
    // kept. They differ in the type asked for, which matters once the needle becomes a shape.
    DisplayPath<Sprite> needle("panel.gauge.needle");
    DisplayPath<DisplayObject> anyNeedle("panel.gauge.needle");
    for (const auto& c : changes) {
        c.apply(window);
        const auto expected = lookUp(*window.root, "panel.gauge.needle");
        // The cast gives null for an object of another type, which is just what the typed path
        // must return.
        EXPECT_EQ(needle.get(*window.root), std::dynamic_pointer_cast<Sprite>(expected)) << c.change;
        EXPECT_EQ(anyNeedle.get(*window.root), expected) << c.change;
        EXPECT_EQ(window.root->descendant("panel.gauge.needle"), expected) << c.change << ", by descendant";
    }
    EXPECT_NE(anyNeedle.get(*window.root), nullptr);
    EXPECT_EQ(needle.get(*window.root), nullptr);  // a shape is no sprite
}

TEST(DisplayPathTest, APartIsLookedUpUnderTheRootItIsAskedFor) {
    platform::Run run;
    Window first;
    Window second;
    // One path object serves both roots; what it kept for the first window may not answer for the
    // second.
    DisplayPath<> gauge("panel.gauge");
    EXPECT_EQ(gauge.get(*first.root), first.gauge);
    EXPECT_EQ(gauge.get(*second.root), second.gauge);
    // The needle is found but has no children, so the last name fails.
    EXPECT_EQ(DisplayPath<>("panel.gauge.needle.none").get(*first.root), nullptr);
}

TEST(DisplayPathTest, APathTooDeepToNoteIsStillFollowedRight) {
    platform::Run run;
    auto root = std::make_shared<Sprite>();
    std::string path;
    DisplayObjectContainer* here = root.get();
    // Builds a single chain, each sprite inside the one before, with the path "n0.n1" and so on to
    // "n11". The raw pointer stays valid because the root owns the chain.
    for (int depth = 0; depth < 12; ++depth) {
        auto next = named<Sprite>("n" + std::to_string(depth));
        here->addChild(next);
        here = next.get();
        path += (path.empty() ? "" : ".") + next->name();
    }
    const DisplayPath<> deepest(path);
    const auto first = deepest.get(*root);
    ASSERT_NE(first, nullptr);
    // Only the deepest object changes its name, so the path must notice a change at its twelfth
    // level.
    first->setName("renamed");
    EXPECT_EQ(deepest.get(*root), nullptr);
    EXPECT_EQ(root->descendant(path), nullptr);
}

}  // namespace
}  // namespace platform
