/*
 * Checks how events travel: from an object up through its parents, by broadcast to objects
 * wherever they are, and on changes of the display tree. The listeners write into one shared log,
 * so each test compares both who heard an event and in what order. Several handlers change the
 * tree or the listeners while the event is under way. Listeners are bound to an owner and lapse
 * when it goes, so the tests hold on to the owners for as long as they should be heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "platform/display/TouchEvent.h"

using namespace platform;

namespace {

/// A listener that writes its name into a shared log.
struct Logger {
    std::string name;
    // Not owned: the log is a local of the test and has to outlive each dispatch that reaches this
    // logger.
    std::vector<std::string>* log = nullptr;
    void onEvent(Event& e) { log->push_back(name + ":" + e.type()); }
    void onTouch(TouchEvent& e) { log->push_back(name + ":touch" + std::to_string(e.touchPointId())); }
};

// Returned as a shared pointer because the listener belongs to its owner's lifetime; a test that
// dropped the pointer would silence the listener.
std::shared_ptr<Logger> logger(std::string name, std::vector<std::string>& log) {
    auto made = std::make_shared<Logger>();
    made->name = std::move(name);
    made->log = &log;
    return made;
}

}  // namespace

class EventDispatchTest : public DisplayTest {};

TEST_F(EventDispatchTest, BubblesUpAndStopsWhereAsked) {
    std::vector<std::string> log;
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    stage->addChild(outer);
    auto a = logger("inner", log);
    auto b = logger("outer", log);
    auto c = logger("stage", log);
    // The same type, owner and method make the same listener, so the second call adds nothing.
    inner->addEventListener("ping", a, &Logger::onEvent);
    inner->addEventListener("ping", a, &Logger::onEvent);  // wired twice, heard once
    outer->addEventListener("ping", b, &Logger::onEvent);
    stage->addEventListener("ping", c, &Logger::onEvent);

    Event bubbling("ping", true);
    inner->dispatchEvent(bubbling);
    EXPECT_EQ(log, (std::vector<std::string>{"inner:ping", "outer:ping", "stage:ping"}));

    log.clear();
    Event flat("ping", false);
    // Without bubbling the event stays with its target, although both ancestors listen for the
    // type.
    inner->dispatchEvent(flat);
    EXPECT_EQ(log, (std::vector<std::string>{"inner:ping"}));

    log.clear();
    // The tag's address tells a lambda listener apart from others of the same owner. It stands
    // beside the method listener already wired for this owner instead of counting as a repeat.
    static int stopTag;
    outer->addEventListener("ping", b, &stopTag, [](Event& e) {
        // The event is at the outer sprite while its target is still the inner one, whose parent
        // the outer is.
        EXPECT_EQ(e.currentTarget(), e.targetAs<Sprite>()->parent());
        e.stopPropagation();
    });
    Event stopped("ping", true);
    inner->dispatchEvent(stopped);
    EXPECT_EQ(log, (std::vector<std::string>{"inner:ping", "outer:ping"}))
        << "the outer's other listener still ran";
}

TEST_F(EventDispatchTest, ListenersLapseWithTheirOwnerAndTakeTheirOwnEventKind) {
    std::vector<std::string> log;
    auto target = std::make_shared<Sprite>();
    auto owner = logger("l", log);
    target->addEventListener(TouchEvent::TOUCH_BEGIN, owner, &Logger::onTouch);
    EXPECT_TRUE(target->hasEventListener(TouchEvent::TOUCH_BEGIN, owner.get(), &Logger::onTouch));
    // It has the touch type's name but is a plain Event, so the handler, which takes a TouchEvent,
    // must be passed over and not be given the wrong object.
    Event plain(TouchEvent::TOUCH_BEGIN);
    target->dispatchEvent(plain);
    EXPECT_TRUE(log.empty()) << "an event of another kind does not reach a touch handler";
    TouchEvent touch(TouchEvent::TOUCH_BEGIN, true, 7, true, {}, {});
    target->dispatchEvent(touch);
    EXPECT_EQ(log, (std::vector<std::string>{"l:touch7"}));
    // Dropping the owner is enough; no call removes the listener.
    owner.reset();
    EXPECT_FALSE(target->hasEventListener(TouchEvent::TOUCH_BEGIN));
}

TEST_F(EventDispatchTest, HandlersMayRemoveThemselvesAndDropTheSender) {
    std::vector<std::string> log;
    auto parent = std::make_shared<Sprite>();
    stage->addChild(parent);
    auto sender = std::make_shared<Sprite>();
    parent->addChild(sender);
    std::weak_ptr<Sprite> watch = sender;
    auto first = logger("first", log);
    auto second = logger("second", log);
    static int removeTag;
    // The sender is captured as a raw pointer, because a shared one would let the sender keep
    // itself alive through its own listener. The handler goes on using its captures after removing
    // itself, so the dispatch has to keep it whole until it returns.
    sender->addEventListener("go", first, &removeTag, [&, raw = sender.get()](Event& e) {
        raw->removeEventListener("go", first.get(), &removeTag);
        raw->removeFromParent();  // the parent held the last reference
        log.push_back("removed");
        EXPECT_EQ(e.target(), raw);
    });
    // The same logger listens on the sender and on its parent, hence the two equal entries
    // expected in the log.
    sender->addEventListener("go", second, &Logger::onEvent);
    parent->addEventListener("go", second, &Logger::onEvent);
    sender.reset();

    Event go("go", true);
    // The pointer from lock() lasts until this statement ends, so the sender outlives its removal
    // in the handler and is gone by the check for expiry.
    watch.lock()->dispatchEvent(go);
    // The sender lived to the end of its dispatch and still bubbled to the parent it had when it began.
    EXPECT_EQ(log, (std::vector<std::string>{"removed", "second:go", "second:go"}));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(parent->numChildren(), 0U);
}

TEST_F(EventDispatchTest, BroadcastsReachObjectsOffTheDisplay) {
    std::vector<std::string> log;
    auto loose = std::make_shared<Sprite>();
    auto owner = logger("off", log);
    loose->addEventListener(Event::DEACTIVATE, owner, &Logger::onEvent);
    loose->addEventListener(Event::ENTER_FRAME, owner, &Logger::onEvent);
    loose->addEventListener(Event::FRAME_END, owner, &Logger::onEvent);
    // The sprite was never added to the stage, yet it hears the loss of focus and then both ends
    // of the frame, in that order.
    stage->focusOut();
    stage->advance();
    EXPECT_EQ(log, (std::vector<std::string>{"off:deactivate", "off:enterFrame", "off:exitFrame"}));
    loose.reset();
    stage->advance();  // a dead listener's object is forgotten, not called
    EXPECT_EQ(log.size(), 3U);
}

TEST_F(EventDispatchTest, ABroadcastReachesThoseListeningWhenItBegan) {
    std::vector<std::string> log;
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    auto late = std::make_shared<Sprite>();
    auto owner = logger("", log);
    // One tag serves all three sprites, since a listener's key only has to differ within one
    // object.
    const int tag = 0;
    // The first listener takes the second away and makes a newcomer listen.
    first->addEventListener(Event::ENTER_FRAME, owner, &tag, [&](Event&) {
        log.push_back("first");
        // This drops the only reference to the second sprite, which was due to be called later in
        // this same broadcast.
        second.reset();
        if (!late->hasEventListener(Event::ENTER_FRAME)) {
            late->addEventListener(Event::ENTER_FRAME, owner, &tag, [&](Event&) { log.push_back("late"); });
        }
    });
    second->addEventListener(Event::ENTER_FRAME, owner, &tag, [&](Event&) { log.push_back("second"); });
    stage->advance();
    // The second sprite is gone and the late one joined after the broadcast began, so neither is
    // heard in this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    stage->advance();
    // In the next frame the late sprite is among those listening from the start and comes after
    // the first.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(EventDispatchTest, AnAncestorListeningForAdditionsHearsThemFromDeepBelow) {
    std::vector<std::string> log;
    auto top = std::make_shared<Sprite>();
    auto middle = std::make_shared<Sprite>();
    top->addChild(middle);
    auto owner = logger("top", log);
    middle->addChild(std::make_shared<Sprite>());  // nobody listens yet
    top->addEventListener(Event::ADDED, owner, &Logger::onEvent);
    // The listener sits two levels above the new sprite, so the event has to climb through the
    // middle one. The single entry is this addition; the earlier one left no trace.
    middle->addChild(std::make_shared<Sprite>());
    EXPECT_EQ(log, (std::vector<std::string>{"top:added"}));
}

TEST_F(EventDispatchTest, TreeChangesAreToldToTheObjectsThatMove) {
    std::vector<std::string> log;
    auto holder = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    holder->addChild(leaf);
    auto owner = logger("leaf", log);
    for (auto type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
        leaf->addEventListener(type, owner, &Logger::onEvent);
    }
    // Only the holder is moved, but the leaf inside it gains and loses the stage as well and must
    // be told.
    stage->addChild(holder);
    holder->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"leaf:addedToStage", "leaf:removedFromStage"}));
}
