#pragma once

#include <memory>

#include "game/components/misc/DisplayContainerRenderer.h"

namespace platform {
class DisplayObject;
}

namespace velmorra {

/// "lines" on "game": the height lines drawn across the world, one at the next checkpoint of the current
/// stage and one at the best altitude ever flown. World coordinates, y down; heights in px of altitude.
class ShowLinesComponent : public DisplayContainerRenderer {
  public:
    ShowLinesComponent();

    void positionX(double x);
    /// Shows the line at the first pending checkpoint of the stage, or hides it when none is left.
    void selectNextCheckpoint();
    void positionCheckpointY(double heightPx);
    void positionRecordY(double heightPx);
    void hideCheckpoint();
    void hideRecord();

    const std::shared_ptr<platform::DisplayObject>& checkpointLine() const { return _checkpoint; }
    const std::shared_ptr<platform::DisplayObject>& recordLine() const { return _record; }

  protected:
    void onAdd() override;

  private:
    std::shared_ptr<platform::DisplayObject> _checkpoint;
    std::shared_ptr<platform::DisplayObject> _record;
};

}  // namespace velmorra
