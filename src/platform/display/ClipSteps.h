#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/ChildPose.h"

namespace platform {

struct ClipDefinition;

/// What stepping onto a frame from the frame before changes in one child of a clip.
struct ClipChange {
    std::uint32_t child = 0;  ///< its index in the definition
    /// Whether it lives on both frames and only its pose or text changes; else it is born or ends here.
    bool moves = false;
    /// For one that moves: the key in force, whether the pose is that key's own (held), and the pose.
    bool held = false;
    std::uint32_t key = 0;
    ChildPose pose;
};

/// For each frame of a clip, what stepping onto it from the frame before changes: the children born or
/// ending there, and those the art gives another pose or text, with that pose. Every other child
/// stands on that frame just as it stood on the one before, so a clip stepping one frame on need not
/// look at it. Frame 1 is only ever reached by a jump, and has none.
///
/// Made once for a definition, when it is whole, and shared by all its clips; a definition changed
/// afterwards needs its steps made again. The poses' texts are the definition's own, so a copy of the
/// steps, which would belong to a copy of the definition, starts empty.
class ClipSteps {
  public:
    /// None made: a clip lays out every child at each step.
    ClipSteps() = default;
    explicit ClipSteps(const ClipDefinition& definition);
    ClipSteps(const ClipSteps& /*other*/) {}
    ClipSteps& operator=(const ClipSteps& other);
    ClipSteps(ClipSteps&&) = default;
    ClipSteps& operator=(ClipSteps&&) = default;
    ~ClipSteps() = default;

    /// The number of frames planned, 0 when none are.
    int frames() const { return _starts.empty() ? 0 : static_cast<int>(_starts.size()) - 1; }
    /// What stepping onto `frame`, from 1 to `frames()`, changes, in the children's depth order.
    std::span<const ClipChange> onto(int frame) const {
        const auto from = _changes.begin() + _starts[frame - 1];
        return {from, _changes.begin() + _starts[frame]};
    }

  private:
    /// Frame f's changes are `_changes[_starts[f - 1]]` up to `_changes[_starts[f]]`.
    std::vector<std::uint32_t> _starts;
    std::vector<ClipChange> _changes;
};

}  // namespace platform
