#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <cstring>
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

/// Who listens to the broadcast types. A dispatcher is known by its address and its life token, so a
/// dead one is seen even when a new one takes its address.
struct BroadcastListeners {
    struct Entry {
        std::string type;
        EventDispatcher* dispatcher;
        std::weak_ptr<int> token;
    };
    std::vector<Entry> entries;
};

bool isBroadcastType(std::string_view type) {
    return type == Event::ENTER_FRAME || type == Event::FRAME_END || type == Event::ACTIVATE ||
           type == Event::DEACTIVATE;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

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
    if (!isBroadcastType(type) || !Run::exists()) {
        return;
    }
    auto& all = Run::current().single<BroadcastListeners>();
    std::erase_if(all.entries, [](const auto& e) { return e.token.expired(); });
    const bool known = std::any_of(all.entries.begin(), all.entries.end(),
                                   [&](const auto& e) { return e.dispatcher == this && e.type == type; });
    if (!known) {
        all.entries.push_back({std::string(type), this, _lifeToken});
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
    auto& all = Run::current().single<BroadcastListeners>();
    std::erase_if(all.entries, [](const auto& e) { return e.token.expired(); });
    const auto snapshot = all.entries;
    for (const auto& entry : snapshot) {
        const auto token = entry.token.lock();
        if (!token || entry.type != event.type()) {
            continue;
        }
        const auto keepAlive = entry.dispatcher->weak_from_this().lock();
        event._target = entry.dispatcher;
        event._propagationStopped = false;
        event._immediateStopped = false;
        entry.dispatcher->notify(event);
    }
    event._target = nullptr;
    event._currentTarget = nullptr;
}

}  // namespace platform
