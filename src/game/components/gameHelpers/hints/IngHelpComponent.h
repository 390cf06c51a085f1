#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/entity/Component.h"

namespace velmorra {

/// "help" on a pick-up or obstacle whose kind's first-time hint flag is still false. Hints are
/// carried but quiet: they never tick, show nothing and never set their flag, so a flight plays the
/// same with or without them, and every flight marks the same kinds again until something else sets
/// the flag.
class IngHelpComponent : public platform::Component {
  public:
    /// The hint for a flag key: pick-up kinds get one that hears the pick-up's contacts, the speed gate
    /// its own, every other key the plain one.
    static std::shared_ptr<IngHelpComponent> create(const std::string& key);

    explicit IngHelpComponent(std::string key) : _type(std::move(key)) {}

    /// The hint flag's key ("ih_m", ...).
    const std::string& type() const { return _type; }
    bool shown() const { return _shown; }

  protected:
    /// The object the hint is about has come into play.
    virtual void onActivation() {}
    /// Where a hint would mark its flag as passed; hints in flight leave it as loaded.
    virtual void setHelpShown() {}

    std::string _type;
    bool _shown = false;
};

}  // namespace velmorra
