#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/display/ChildPose.h"

namespace platform {

struct ClipDefinition;

/// What stepping onto a frame from the frame before changes in one child of a clip.
struct ClipChange {
    std::uint32_t child = 0;  ///< its index in the definition
    /// Whether it lives on both frames and only its pose or text changes; else it is born or ends here.
    bool moves = false;
    /// For one that moves: the key in force, whether the pose is that key's own (held), the frames it
    /// is held on, and the pose.
    bool held = false;
    std::uint32_t key = 0;
    std::pair<int, int> still{1, 0};  ///< none (1 to 0) unless held
    ChildPose pose;
};

/// For each frame of a clip, what stepping onto it from the frame before (onto frame 1, from the last)
/// changes: the children born or ending there, and those the art gives another pose or text, with that
/// pose. Every other child stands on that frame just as it stood on the one before, so a clip stepping
/// on need not look at it.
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
    /// The frame a step onto `frame` comes from.
    int frameBefore(int frame) const { return frame == 1 ? frames() : frame - 1; }
    /// What stepping onto `frame`, from 1 to `frames()`, changes, in the children's depth order.
    std::span<const ClipChange> onto(int frame) const {
        const auto step = static_cast<std::size_t>(frame == 1 ? frames() - 1 : frame - 2);
        // By pointer and count: the web build's library has no span from two iterators.
        return {_changes.data() + _starts[step], _starts[step + 1] - _starts[step]};
    }

  private:
    /// The changes of the steps onto frames 2, 3, ... and last onto frame 1: step s (from 0) has
    /// `_changes[_starts[s]]` up to `_changes[_starts[s + 1]]`.
    std::vector<std::uint32_t> _starts;
    std::vector<ClipChange> _changes;
};

}  // namespace platform
