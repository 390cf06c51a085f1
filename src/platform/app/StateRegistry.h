#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// The run's state as a test driver sees it: one JSON object whose fields are filled, each time it is
/// asked for, by whoever knows them. The platform fills the frame count, the sounds playing and the
/// services called; game code adds its own fields (`screen`, `rocket`, ...) as it comes to exist.
/// Reached as `Run::current().single<StateRegistry>()`.
class StateRegistry {
  public:
    using Json = nlohmann::ordered_json;
    /// Gives the field's value now. It runs inside the run, so it looks up what it reports each time
    /// rather than holding on to objects that may be gone.
    using Provider = std::function<Json()>;

    /// Sets who fills `field`; a field keeps its first place when its provider is replaced.
    void provide(const std::string& field, Provider provider);
    void remove(const std::string& field);
    bool has(const std::string& field) const;

    /// Every field, in the order they were first provided. A provider that throws reports null.
    Json snapshot() const;

  private:
    std::vector<std::pair<std::string, Provider>> _fields;
};

}  // namespace platform
