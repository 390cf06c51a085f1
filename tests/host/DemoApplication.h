/*
 * Supplies a small application for the host tests, built in code so that no asset is needed for
 * its display objects. makeDemoClip() nests a tweened box and a text field in one named clip,
 * which gives tests paths such as demo.mover.box to aim at. The application puts that clip on the
 * stage when it starts and listens on the clip itself, so clicks on either child bubble up to one
 * counter.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/display/ClipDefinition.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace host::testing {

/// A coral box 100 px square, drawn from its top-left corner.
inline std::shared_ptr<platform::DisplayObject> makeBox() {
    auto box = std::make_shared<platform::Sprite>();
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().fillRect({0, 0, 100, 100}, 0xF2594B);
    box->addChild(shape);
    return box;
}

/// "Demo": a clip holding "mover" (the box, tweened from x 0 to x 90 over ten frames) and a text field
/// "label" under it, placed at (100, 200) on the stage as "demo".
inline std::shared_ptr<platform::MovieClip> makeDemoClip() {
    auto inner = std::make_shared<platform::ClipDefinition>();
    inner->name = "Mover";
    inner->frameCount = 10;
    platform::ChildDefinition box;
    box.kind = platform::ChildKind::Symbol;
    box.name = "box";
    box.symbol = "Box";
    platform::ChildKey start;
    start.frame = 1;
    start.tweened = true;
    platform::ChildKey end;
    end.frame = 10;
    end.x = 90;
    // Two keys describe the whole movement: the tween set on the first runs to the second, at the
    // last of the ten frames.
    box.keys = {start, end};
    inner->children.push_back(box);

    auto outer = std::make_shared<platform::ClipDefinition>();
    outer->name = "Demo";
    platform::ChildDefinition mover;
    mover.name = "mover";
    mover.symbol = "Mover";
    mover.keys = {platform::ChildKey{}};
    platform::ChildDefinition label;
    label.kind = platform::ChildKind::Text;
    label.name = "label";
    label.text.text = "Velmorra";
    label.text.format.size = 24;
    label.text.format.color = 0xFFF4E0;
    label.text.width = 200;
    label.text.height = 32;
    platform::ChildKey below;
    // The box is 100 px high, so 120 leaves a gap of 20 px and a tap on one child cannot land on
    // the other.
    below.y = 120;
    label.keys = {below};
    outer->children = {mover, label};

    const platform::SymbolFactory symbols =
        [inner](std::string_view symbol) -> std::shared_ptr<platform::DisplayObject> {
        if (symbol == "Box") {
            return makeBox();
        }
        if (symbol == "Mover") {
            // The clip gets its own factory for its children. It answers any name with a box,
            // which is enough because the definition has one child.
            return std::make_shared<platform::MovieClip>(inner, [](std::string_view) { return makeBox(); });
        }
        return nullptr;
    };
    auto clip = std::make_shared<platform::MovieClip>(outer, symbols);
    clip->setName("demo");
    clip->setPosition(100, 200);
    return clip;
}

/// Shows the demo clip and counts the clicks that reach it.
class DemoApplication final : public platform::Application {
  public:
    // Until this has run, clip() returns null.
    void start(platform::Stage& stage) override {
        // Made before the listener is added, since the listener is registered under this owner.
        _owner = std::make_shared<int>(0);
        _clip = makeDemoClip();
        stage.addChild(_clip);
        _clip->addEventListener(platform::TouchEvent::CLICK, _owner, &kClickTag,
                                [this](platform::Event&) { ++clicks; });
    }
    void quit() override { quitCalls++; }

    std::shared_ptr<platform::MovieClip> clip() const { return _clip; }
    int clicks = 0;
    int quitCalls = 0;

  private:
    // Its address, not its value, identifies the listener. Being inline, it is one object across
    // the source files that include this header.
    static inline const int kClickTag = 0;
    std::shared_ptr<int> _owner;
    std::shared_ptr<platform::MovieClip> _clip;
};

}  // namespace host::testing
