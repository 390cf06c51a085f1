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
    EXPECT_TRUE(weak.expired());
    list.emit(1);
    EXPECT_EQ(list.size(), 0u);
}

TEST(Listeners, RemovalAndAdditionDuringDispatch) {
    Listeners<int> list;
    auto owner = std::make_shared<int>(0);
    std::vector<char> order;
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
    EXPECT_EQ(order, (std::vector<char>{'a', 'a', 'c'}));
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
        ownerAliveDuringCall = !weak.expired();
    });
    list->emit(0);
    EXPECT_TRUE(ownerAliveDuringCall);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
