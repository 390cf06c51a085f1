#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <optional>
#include <typeindex>

#include "platform/core/Run.h"

namespace platform {

namespace {

/// Interned member handlers: one stable address for each (handler type, member pointer) pair.
struct MethodTags {
    struct Entry {
        std::type_index type;
        std::vector<unsigned char> bytes;
    };
    std::vector<std::unique_ptr<Entry>> entries;
};

constexpr std::array<std::string_view, 4> kBroadcastTypes{Event::ENTER_FRAME, Event::FRAME_END,
                                                          Event::ACTIVATE, Event::DEACTIVATE};

std::optional<std::size_t> broadcastIndex(std::string_view type) {
    const auto found = std::find(kBroadcastTypes.begin(), kBroadcastTypes.end(), type);
    return found == kBroadcastTypes.end()
               ? std::nullopt
               : std::optional(static_cast<std::size_t>(found - kBroadcastTypes.begin()));
}

/// Who listens to each broadcast type, in the order they began to. A dispatcher is known by its address
/// and its life token, so a dead one is seen even when a new one takes its address. While a broadcast
/// runs the lists only grow, so that it can walk them in place; the dead are dropped outside broadcasts.
struct BroadcastListeners {
    struct Entry {
        EventDispatcher* dispatcher;
        std::weak_ptr<int> token;
    };
    std::array<std::vector<Entry>, kBroadcastTypes.size()> byType;
    int passes = 0;
};

/// How many dispatchers, in any run, keep a listener list for the bubbling types that every change to
/// the display tree sends; none (the usual case) lets such an event skip the walk up its ancestors.
/// A list that has been emptied still counts, which only costs that walk.
std::atomic<std::size_t>* treeEventLists(std::string_view type) {
    static std::atomic<std::size_t> added{0};
    static std::atomic<std::size_t> removed{0};
    if (type == Event::ADDED) {
        return &added;
    }
    return type == Event::REMOVED ? &removed : nullptr;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
    for (const auto& typed : _listeners) {
        if (auto* lists = treeEventLists(typed.type)) {
            lists->fetch_sub(1, std::memory_order_relaxed);
        }
    }
}

const void* EventDispatcher::internMethod(const std::type_info& type, const void* bytes, std::size_t size) {
    // Tags only tell handlers apart, so a program that has no run yet may keep them in a table of its own.
    static MethodTags withoutRun;
    auto& tags = Run::exists() ? Run::current().single<MethodTags>() : withoutRun;
    const auto* first = static_cast<const unsigned char*>(bytes);
    std::vector<unsigned char> key(first, first + size);
    for (const auto& entry : tags.entries) {
        if (entry->type == std::type_index(type) && entry->bytes == key) {
            return entry.get();
        }
    }
    tags.entries.push_back(std::make_unique<MethodTags::Entry>(MethodTags::Entry{type, std::move(key)}));
    return tags.entries.back().get();
}

EventDispatcher::EventListeners& EventDispatcher::listenersFor(std::string_view type) {
    if (auto* found = findListeners(type)) {
        return *found;
    }
    _listeners.push_back({std::string(type), std::make_unique<EventListeners>()});
    if (auto* lists = treeEventLists(type)) {
        lists->fetch_add(1, std::memory_order_relaxed);
    }
    return *_listeners.back().listeners;
}

EventDispatcher::EventListeners* EventDispatcher::findListeners(std::string_view type) {
    for (auto& typed : _listeners) {
        if (typed.type == type) {
            return typed.listeners.get();
        }
    }
    return nullptr;
}

const EventDispatcher::EventListeners* EventDispatcher::findListeners(std::string_view type) const {
    for (const auto& typed : _listeners) {
        if (typed.type == type) {
            return typed.listeners.get();
        }
    }
    return nullptr;
}

void EventDispatcher::listenerAdded(std::string_view type) {
    const auto index = broadcastIndex(type);
    if (!index || !Run::exists()) {
        return;
    }
    auto& all = Run::current().single<BroadcastListeners>();
    auto& entries = all.byType[*index];
    if (all.passes == 0) {
        std::erase_if(entries, [](const auto& e) { return e.token.expired(); });
    }
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [&](const auto& e) { return e.dispatcher == this && !e.token.expired(); });
    if (!known) {
        if (!_lifeToken) {
            _lifeToken = std::make_shared<int>(0);
        }
        entries.push_back({this, _lifeToken});
    }
}

void EventDispatcher::removeEventListener(std::string_view type, const void* owner, const void* tag) {
    if (auto* list = findListeners(type)) {
        list->remove(owner, tag);
    }
}

void EventDispatcher::removeListenersOf(const void* owner) {
    for (auto& typed : _listeners) {
        typed.listeners->removeOwner(owner);
    }
}

void EventDispatcher::removeAllListeners() {
    for (auto& typed : _listeners) {
        typed.listeners->clear();
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto* list = findListeners(type);
    return list != nullptr && !list->empty();
}

bool EventDispatcher::willTrigger(std::string_view type) const {
    if (const auto* lists = treeEventLists(type);
        lists != nullptr && lists->load(std::memory_order_relaxed) == 0) {
        return false;
    }
    for (const EventDispatcher* at = this; at != nullptr; at = at->nextUp()) {
        if (at->hasEventListener(type)) {
            return true;
        }
    }
    return false;
}

void EventDispatcher::notify(Event& event) {
    event._currentTarget = this;
    if (event.target() == this) {
        handleEvent(event);
    }
    if (event.immediatePropagationStopped()) {
        return;
    }
    if (auto* list = findListeners(event.type())) {
        list->emit(event);
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    const auto keepAlive = weak_from_this().lock();
    event._target = this;
    event._propagationStopped = false;
    event._immediateStopped = false;
    // Most events that a display change sends (added, removed, on or off the stage) have nobody waiting
    // on their way: then only the target's own part runs, and no way up is gathered.
    if (event.bubbles() ? !willTrigger(event.type()) : !hasEventListener(event.type())) {
        event._currentTarget = this;
        handleEvent(event);
        event._currentTarget = nullptr;
        return !event.isDefaultPrevented();
    }
    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    if (event.bubbles()) {
        for (auto up = bubbleParent(); up; up = up->bubbleParent()) {
            ancestors.push_back(up);
        }
    }
    notify(event);
    for (const auto& ancestor : ancestors) {
        if (event.propagationStopped()) {
            break;
        }
        ancestor->notify(event);
    }
    event._currentTarget = nullptr;
    return !event.isDefaultPrevented();
}

void EventDispatcher::broadcast(Event& event) {
    if (!Run::exists()) {
        return;
    }
    const auto index = broadcastIndex(event.type());
    if (!index) {
        return;
    }
    auto& all = Run::current().single<BroadcastListeners>();
    auto& entries = all.byType[*index];
    if (all.passes == 0) {
        std::erase_if(entries, [](const auto& e) { return e.token.expired(); });
    }
    struct Pass {
        int& passes;
        explicit Pass(int& count) : passes(count) { ++passes; }
        ~Pass() { --passes; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    } pass(all.passes);
    // Those who begin to listen during the broadcast hear the next one. An entry is looked at afresh
    // each time round: a listener added meanwhile may have moved the list.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].token.expired()) {
            continue;
        }
        EventDispatcher* const dispatcher = entries[i].dispatcher;
        const auto keepAlive = dispatcher->weak_from_this().lock();
        event._target = dispatcher;
        event._propagationStopped = false;
        event._immediateStopped = false;
        dispatcher->notify(event);
    }
    event._target = nullptr;
    event._currentTarget = nullptr;
}

}  // namespace platform
