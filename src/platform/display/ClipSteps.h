#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct ClipDefinition;

/// For each frame of a clip, the children (by their index in the definition) whose placing changes
/// when the playhead steps onto that frame from the frame before: those born or ending there, and
/// those the art gives another pose or text. Every other child stands on that frame just as it stood
/// on the one before, so a clip stepping one frame on need not look at it. Frame 1 is only ever
/// reached by a jump, and has none.
///
/// Made once for a definition, when it is whole, and shared by all its clips; a definition changed
/// afterwards needs its steps made again.
class ClipSteps {
  public:
    /// None made: a clip lays out every child at each step.
    ClipSteps() = default;
    explicit ClipSteps(const ClipDefinition& definition);

    /// The number of frames planned, 0 when none are.
    int frames() const { return _starts.empty() ? 0 : static_cast<int>(_starts.size()) - 1; }
    /// The children that change stepping onto `frame`, from 1 to `frames()`, in depth order.
    std::span<const std::uint32_t> onto(int frame) const {
        const auto from = _children.begin() + _starts[frame - 1];
        return {from, _children.begin() + _starts[frame]};
    }

  private:
    /// Frame f's children are `_children[_starts[f - 1]]` up to `_children[_starts[f]]`.
    std::vector<std::uint32_t> _starts;
    std::vector<std::uint32_t> _children;
};

}  // namespace platform
