#pragma once

namespace velmorra {

/// One of the rocket's event handlers: a static operation heard on the entity "Rocket" while that
/// entity lives. The record's address tells the handler apart, so wiring it twice wires it once.
struct RocketListener {
    const char* event;
    void (*handler)();

    /// Starts hearing the event on "Rocket" (made when there is none).
    void listen() const;
    /// Stops hearing it; nothing when there is no "Rocket".
    void unlisten() const;
};

/// The rocket's staging and destruction handlers, for the assembly and the start to wire and for
/// staging and destruction to move between events.
struct RocketListeners {
    static const RocketListener ON_ROCKET_DESTROYED;
    static const RocketListener ON_HEAD_DESTROYED;
    static const RocketListener ON_END_OF_MAIN_FUEL;
    static const RocketListener ON_END_OF_HEAD_ENGINE_FUEL;
    static const RocketListener ON_END_OF_BOOSTERS_FUEL;
    static const RocketListener DETACH_BODY;
};

}  // namespace velmorra
