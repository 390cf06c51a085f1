/*
 * Exercises a listener list under awkward use: wiring twice, owners that end, and adding,
 * removing, nested dispatch or destroying the list during an emit. A handler is known by its owner
 * together with a method or the address of a tag.
 */
#include "platform/core/Listeners.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::Listeners;

struct Counter {
    int calls = 0;
    void onEvent(int value) { calls += value; }
};

TEST(Listeners, SameHandlerWiredTwiceIsCalledOnce) {
    Listeners<int> list;
    auto counter = std::make_shared<Counter>();
    list.add(counter, &Counter::onEvent);
    list.add(counter, &Counter::onEvent);
    list.emit(1);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(list.size(), 1u);
}

TEST(Listeners, HandlerLapsesWithItsOwner) {
    Listeners<int> list;
    auto counter = std::make_shared<Counter>();
    std::weak_ptr<Counter> weak = counter;
    list.add(counter, &Counter::onEvent);
    counter.reset();
    // The list must not keep an owner alive: the counter ends at the reset, and after the next
    // emit its entry no longer counts.
    EXPECT_TRUE(weak.expired());
    list.emit(1);
    EXPECT_EQ(list.size(), 0u);
}

TEST(Listeners, RemovalAndAdditionDuringDispatch) {
    Listeners<int> list;
    auto owner = std::make_shared<int>(0);
    std::vector<char> order;
    // Only the addresses matter, which is why equal values still name different handlers.
    static const char kFirst = 0, kSecond = 0, kLate = 0;
    list.add(owner, &kFirst, [&](int) {
        order.push_back('a');
        list.remove(owner.get(), &kSecond);
        list.add(owner, &kLate, [&](int) { order.push_back('c'); });
    });
    list.add(owner, &kSecond, [&](int) { order.push_back('b'); });
    list.emit(0);
    EXPECT_EQ(order, (std::vector<char>{'a'}));
    list.emit(0);
    // The first handler adds the late one again here, but the same owner and tag give one entry,
    // so c is heard once.
    EXPECT_EQ(order, (std::vector<char>{'a', 'a', 'c'}));
}

TEST(Listeners, ManyAddedAndANestedDispatchDuringADispatch) {
    Listeners<int> list;
    auto owner = std::make_shared<int>(0);
    static const char kGrow = 0, kAfter = 0;
    static char tags[64];
    int added = 0;
    std::vector<int> heard;
    list.add(owner, &kGrow, [&](int depth) {
        heard.push_back(depth);
        if (depth == 0) {
            for (char& tag : tags) {  // enough to move the list in memory
                list.add(owner, &tag, [&](int) { ++added; });
            }
            list.emit(1);  // a dispatch inside this one sees the new handlers, and this one does not
        }
    });
    list.add(owner, &kAfter, [&](int depth) { heard.push_back(10 + depth); });
    list.emit(0);
    // The first handler hears 0, its nested dispatch gives 1 and 11, and then the outer one goes
    // on to 10. The 64 new handlers hear only the nested dispatch.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 11, 10}));
    EXPECT_EQ(added, 64);
    list.emit(2);
    EXPECT_EQ(added, 128);
}

TEST(Listeners, HandlerMayDestroyTheListAndItsOwnOwner) {
    auto list = std::make_unique<Listeners<int>>();
    auto owner = std::make_shared<Counter>();
    std::weak_ptr<Counter> weak = owner;
    static const char kTag = 0;
    bool ownerAliveDuringCall = false;
    list->add(owner, &kTag, [&](int) {
        list.reset();
        owner.reset();
        // Both resets come first, so this is true only if emit keeps the owner alive while the
        // handler runs.
        ownerAliveDuringCall = !weak.expired();
    });
    list->emit(0);
    EXPECT_TRUE(ownerAliveDuringCall);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
