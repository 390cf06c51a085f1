#pragma once

#include <compare>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace velmorra {

/// The cells of a square grid kept filled around a moving camera cell: the one streaming rule that
/// serves both the world objects and the decor layers.
///
/// When the camera cell changes, every cell within `fill` columns and rows of it (and no higher in
/// number than `topRow`, rows growing downward) that the window does not hold yet is filled; a held
/// cell stays while it is within `keep` columns and rows, and is released once it is not. Nothing
/// happens on a frame whose camera cell is the last one, so a standing view costs one comparison.
///
/// Cells are visited column by column from the left, and within a column in the order `rows` names;
/// new cells are filled in that order, which decides both the random draws each one takes and which
/// cell's pictures lie on top.
template <class Contents>
class GridWindow {
  public:
    struct Cell {
        std::int32_t column = 0;
        std::int32_t row = 0;
        friend auto operator<=>(const Cell&, const Cell&) = default;
    };
    /// The order of the rows within a column: from the lowest row on screen up, or from the top down.
    enum class Rows { BottomUp, TopDown };
    struct Reach {
        std::int32_t fill;
        std::int32_t keep;
        std::int32_t topRow;
        Rows rows = Rows::BottomUp;
    };

    explicit GridWindow(Reach reach) : _reach(reach) {}

    /// `fill(cell)` gives a new cell's contents; `release(cell, contents)` hears a cell that leaves.
    /// Gives false when the camera cell is the last one.
    template <class Fill, class Release>
    bool moveTo(Cell camera, Fill&& fill, Release&& release) {
        if (_last == camera) {
            return false;
        }
        std::map<Cell, Contents> next;
        for (std::int32_t column = camera.column - _reach.fill; column <= camera.column + _reach.fill;
             ++column) {
            for (std::int32_t k = -_reach.fill; k <= _reach.fill; ++k) {
                // Rows grow downward, so the lowest row on screen has the largest number.
                const std::int32_t row = _reach.rows == Rows::BottomUp ? camera.row - k : camera.row + k;
                if (row > _reach.topRow) {
                    continue;
                }
                const Cell cell{column, row};
                if (auto held = _cells.find(cell); held != _cells.end()) {
                    next.emplace(cell, std::move(held->second));
                    _cells.erase(held);
                } else {
                    next.emplace(cell, fill(cell));
                }
            }
        }
        for (auto& [cell, contents] : _cells) {
            if (within(cell, camera, _reach.keep)) {
                next.emplace(cell, std::move(contents));
            } else {
                release(cell, contents);
            }
        }
        _cells = std::move(next);
        _last = camera;
        return true;
    }

    /// Hands every cell to `release` and forgets them; the last camera cell stays, so the window fills
    /// again when the camera next moves to another cell.
    template <class Release>
    void clear(Release&& release) {
        for (auto& [cell, contents] : _cells) {
            release(cell, contents);
        }
        _cells.clear();
    }

    /// Forgets every cell, releasing none, and the last camera cell: the next move fills the window.
    void reset() {
        _cells.clear();
        _last.reset();
    }

    const std::map<Cell, Contents>& cells() const { return _cells; }
    std::optional<Cell> last() const { return _last; }

  private:
    static bool within(Cell cell, Cell camera, std::int32_t reach) {
        return std::abs(cell.column - camera.column) <= reach && std::abs(cell.row - camera.row) <= reach;
    }

    Reach _reach;
    std::map<Cell, Contents> _cells;
    std::optional<Cell> _last;
};

}  // namespace velmorra
