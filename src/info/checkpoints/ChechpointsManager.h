#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/components/forRocket/FlightStage.h"
#include "info/checkpoints/Checkpoint.h"

namespace velmorra {

/// The checkpoints still pending in the current flight, one list per stage ("sky", "space", "mars"),
/// each in rising height. The lists are fresh copies of the world's own, holding the same checkpoint
/// objects, made at each profile load and flight start; the flight removes an entry when it pays it.
/// Nothing of them is saved.
class ChechpointsManager {
  public:
    using List = std::vector<std::shared_ptr<Checkpoint>>;

    static constexpr const char* SKY = "sky";
    static constexpr const char* SPACE = "space";
    static constexpr const char* MARS = "mars";

    ChechpointsManager() { load(); }

    /// The live list of the stage; null for a stage with none, and between `deleteCheckpoints` and
    /// `load`.
    List* getCheckpoints(const std::string& stage);
    /// The same by the stage's number, as the flight asks every tick.
    List* getCheckpoints(StageId stage);
    /// Takes every mark off the height bar; the checkpoints stay pending.
    void clearCheckpoints();
    void deleteCheckpoints();
    void load();
    void save() const {}

  private:
    /// Sky, space and Mars, in the order of their numbers.
    using Lists = std::array<List, 3>;
    std::optional<Lists> _checkpoints;
};

}  // namespace velmorra
