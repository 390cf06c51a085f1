#pragma once

#include <string>
#include <vector>

#include "platform/entity/Component.h"

namespace velmorra {

/// "destroyer" on "game": destroys world objects by name at its tick, outside the physics step, where
/// contact handlers and per-frame components must not destroy bodies. It ticks right after the physics
/// world, so a name queued during the step goes in the same tick. Lives for one flight.
///
/// A name is handled by one pass and then forgotten, whether or not its entity was still there, so the
/// work of a pass is what was queued since the last one and a later entity of the same name is safe.
class EntityDestroyerComponent : public platform::TickedComponent {
  public:
    /// Queued for the next pass; queuing a name twice destroys one entity of it.
    void addEntity(std::string name) { entities.push_back(std::move(name)); }
    /// Queues on the flight's destroyer, when there is one.
    static void queue(const std::string& name);

    void onTick(double tickSeconds) override;

    /// Names waiting for the next pass, in the order they came.
    std::vector<std::string> entities;
};

}  // namespace velmorra
