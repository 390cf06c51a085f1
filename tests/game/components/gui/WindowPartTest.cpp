/*
 * Checks that a kept window part never goes stale. A part is asked for by path, the tree of
 * sprites is changed, and the part is asked for again and compared with a fresh look-up by the
 * same path. One tree goes through the whole list of changes, so the parts carry what they
 * remembered from one change into the next.
 */
#include "game/components/gui/WindowPart.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Run.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace velmorra {
namespace {

using platform::DisplayObject;
using platform::Sprite;

template <class T>
std::shared_ptr<T> named(const std::string& name) {
    auto made = std::make_shared<T>();
    made->setName(name);
    return made;
}

/// A window with "panel.gauge.needle", where every change below might leave a kept part behind.
struct Window {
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
TEST(WindowPartTest, AKeptPartIsAlwaysWhatThePathLeadsToNow) {
    // The order matters, as each change works on what the one before left. Putting a second needle
    // first gives two of the name; renaming that one to "old" leaves the other to be found;
    // removing both then lets the next entry add the missing one.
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
             w.root->removeChild(*w.panel);
             // The members are pointed at the new containers so that later changes reach the
             // attached tree and not the detached one.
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
             w.gauge->addChild(named<platform::Shape>("needle"));
         }},
    };
    platform::Run run;
    Window window;
    WindowPart<Sprite> needle("panel.gauge.needle");
    // The same path without the sprite type, to tell "nothing there" from "there, but of another
    // kind".
    WindowPart<DisplayObject> anyNeedle("panel.gauge.needle");
    for (const auto& c : changes) {
        c.apply(window);
        EXPECT_EQ(needle.get(*window.root), window.root->descendant<Sprite>("panel.gauge.needle"))
            << c.change;
        EXPECT_EQ(anyNeedle.get(*window.root), window.root->descendant("panel.gauge.needle")) << c.change;
    }
    EXPECT_NE(anyNeedle.get(*window.root), nullptr);
    EXPECT_EQ(needle.get(*window.root), nullptr);  // a shape is no sprite
}

TEST(WindowPartTest, APartIsLookedUpUnderTheRootItIsAskedFor) {
    platform::Run run;
    Window first;
    Window second;
    WindowPart<> gauge("panel.gauge");
    // One part object is asked under two roots in turn; the answer from the first must not be
    // given for the second.
    EXPECT_EQ(gauge.get(*first.root), first.gauge);
    EXPECT_EQ(gauge.get(*second.root), second.gauge);
    // The path goes one step past a needle without children, which gives null.
    EXPECT_EQ(WindowPart<>("panel.gauge.needle.none").get(*first.root), nullptr);
}

}  // namespace
}  // namespace velmorra
