#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Listeners.h"
#include "platform/display/Event.h"

namespace platform {

/// An object that others listen to, by event type. Every display object is one; so is anything else
/// that sends events.
///
/// Lifetimes: listeners are bound to an owner and lapse with it; adding the same handler of the same
/// owner twice keeps one; listeners may be added and removed during a dispatch. A dispatch keeps the
/// sender (and, for a bubbling event, every ancestor it passes) alive until it returns, so a handler
/// may remove or drop the very object that called it. Listeners of the broadcast types (enter frame,
/// frame end, activate, deactivate) hear the stage's broadcasts wherever their object is, while a run is in
/// force.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
  public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Calls `owner->method(event)` for events of `type` while the owner lives. The method may take any
    /// kind of event; an event of another kind is not passed to it.
    template <class Owner, class E>
    void addEventListener(std::string_view type, const std::shared_ptr<Owner>& owner,
                          void (Owner::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>, "a handler takes an event");
        std::weak_ptr<Owner> weak = owner;
        listenersFor(type).add(owner, methodTag(method), [weak, method](Event& event) {
            auto* typed = dynamic_cast<E*>(&event);
            auto alive = weak.lock();
            if (typed != nullptr && alive && !event.immediatePropagationStopped()) {
                ((*alive).*method)(*typed);
            }
        });
        listenerAdded(type);
    }

    /// Calls `fn(event)` while the owner lives; `tag` tells this handler from the owner's others.
    template <class Owner, class Fn>
    void addEventListener(std::string_view type, const std::shared_ptr<Owner>& owner, const void* tag,
                          Fn&& fn) {
        listenersFor(type).add(owner, tag, [call = std::forward<Fn>(fn)](Event& event) mutable {
            if (!event.immediatePropagationStopped()) {
                call(event);
            }
        });
        listenerAdded(type);
    }

    template <class Owner, class E>
    void removeEventListener(std::string_view type, const Owner* owner, void (Owner::*method)(E&)) {
        removeEventListener(type, owner, methodTag(method));
    }
    void removeEventListener(std::string_view type, const void* owner, const void* tag);
    /// Drops every listener of one owner, of every type.
    void removeListenersOf(const void* owner);
    void removeAllListeners();

    template <class Owner, class E>
    bool hasEventListener(std::string_view type, const Owner* owner, void (Owner::*method)(E&)) const {
        const auto* list = findListeners(type);
        return list != nullptr && list->has(owner, methodTag(method));
    }
    /// True when some live listener waits for `type` here.
    bool hasEventListener(std::string_view type) const;
    /// True when a listener here or on an ancestor would hear a bubbling event of `type`.
    bool willTrigger(std::string_view type) const;

    /// Tells the event to this object's listeners and, when it bubbles, to its ancestors'. Returns false
    /// when a handler prevented the default action.
    bool dispatchEvent(Event& event);

    /// Tells the event to every listener of its type, wherever it is: how the stage sends frame and
    /// focus events. Each object is the target of its own call.
    static void broadcast(Event& event);

  protected:
    /// The object's own part in an event sent to it (a button following the fingers on it); runs before
    /// its listeners, and only where it is the event's target, not as the event bubbles past.
    virtual void handleEvent(Event& /*event*/) {}
    /// The next object up on a bubbling event's way; the display tree names the parent.
    virtual std::shared_ptr<EventDispatcher> bubbleParent() const { return nullptr; }
    /// The same object, only looked at: for asking who listens without holding anyone.
    virtual const EventDispatcher* nextUp() const { return nullptr; }

  private:
    using EventListeners = Listeners<Event&>;
    struct TypedListeners {
        std::string type;
        std::unique_ptr<EventListeners> listeners;
    };

    /// A stable address for a member handler that takes a derived event, so that wiring it twice is seen.
    template <class Owner, class E>
    static const void* methodTag(void (Owner::*method)(E&)) {
        struct Bytes {
            void (Owner::*method)(E&);
        };
        return internMethod(typeid(Bytes), &method, sizeof(method));
    }
    static const void* internMethod(const std::type_info& type, const void* bytes, std::size_t size);

    EventListeners& listenersFor(std::string_view type);
    EventListeners* findListeners(std::string_view type);
    const EventListeners* findListeners(std::string_view type) const;
    void listenerAdded(std::string_view type);
    void notify(Event& event);

    std::vector<TypedListeners> _listeners;
    /// Lives exactly as long as this object; lets the broadcast list see a dispatcher that is not
    /// shared-owned (one on a stack, or one still in its constructor).
    /// Made when the dispatcher first listens to a broadcast type: it tells the broadcast lists that
    /// the dispatcher has died.
    std::shared_ptr<int> _lifeToken;
};

}  // namespace platform
