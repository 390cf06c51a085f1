#pragma once

#include <string>
#include <vector>

#include "game/components/forObjects/GridWindow.h"
#include "platform/core/Geometry.h"
#include "platform/entity/Component.h"
#include "settings/GameSettings.h"

namespace velmorra {

/// "spawn" on "game": fills the 560 px grid cells around the view with obstacles and pick-ups drawn
/// from the current stage's segment tables, and lets go of cells the view has left far behind. The
/// objects of a released cell are taken away one by one once they are out of sight, so the world holds
/// a bounded number of objects however long the flight.
class AiOjectsSpawnComponent final : public platform::FrameComponent {
  public:
    /// Names of the entities made for one cell, in the order made.
    using Names = std::vector<std::string>;
    using Grid = GridWindow<Names>;

    /// Cells reach two cells around the camera cell, stay while within five, and start at row -2.
    static constexpr Grid::Reach REACH{GameSettings::OBSTACLE_SPAWN_DISTANCE, 5, -2, Grid::Rows::BottomUp};
    /// px: a drawn point nearer the rocket than this moves sideways to this distance.
    static constexpr double KEEP_AWAY = 500;

    /// The camera cell of a camera point (px).
    static Grid::Cell cellOf(platform::Point camera);

    /// Destroys every object of every cell at once (a stage switch); the window fills again when the
    /// camera next changes cell.
    void clearAll();
    const Grid& grid() const { return _grid; }

    void onFrame(double frameSeconds) override;

  protected:
    void onRemove() override;

  private:
    Names fill(Grid::Cell cell) const;
    static void release(const Names& names);

    Grid _grid{REACH};
};

}  // namespace velmorra
