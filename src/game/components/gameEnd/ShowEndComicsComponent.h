#pragma once

#include <memory>

#include "platform/entity/Component.h"

namespace platform {
class Event;
class MovieClip;
}  // namespace platform

namespace velmorra {

/// "comics" on "game": the end comic after a landing on Mars. Each tap on it turns one page; the last
/// page shows the flight time (or a warning for a power-mode rocket), and its button closes it, which
/// starts the road to the result. The altitude bookkeeping is frozen while it shows.
class ShowEndComicsComponent : public platform::TickedComponent {
  public:
    void onTick(double /*tickSeconds*/) override {}
    /// Takes the comic away: removes this component from its entity.
    void destroy();

    const std::shared_ptr<platform::MovieClip>& comics() const { return _comics; }
    bool hsShown = false;

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    void onStep(platform::Event& event);
    void onContinue(platform::Event& event);

    std::shared_ptr<platform::MovieClip> _comics;
};

}  // namespace velmorra
