#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/display/ChildPose.h"
#include "platform/display/ClipDefinition.h"

/// Where a clip's keys put a placed child on a frame: the arithmetic a clip lays its children out by,
/// and by which a definition's steps are planned.
namespace platform::child_keys {

/// The key in force on `frame`: the last one at or before it. The search starts from `hint`, the key of
/// an earlier frame, when that is not past the frame, since clips mostly move forward.
inline std::size_t keyAt(const std::vector<ChildKey>& keys, int frame, std::size_t hint) {
    std::size_t k = hint < keys.size() && keys[hint].frame <= frame ? hint : 0;
    while (k + 1 < keys.size() && keys[k + 1].frame <= frame) {
        ++k;
    }
    return k;
}

/// Whether the pose on `frame` is key k's own, with no tween under way towards the next.
inline bool heldAt(const std::vector<ChildKey>& keys, std::size_t k, int frame) {
    return !keys[k].tweened || k + 1 >= keys.size() || frame <= keys[k].frame;
}

/// The frames, first and last, on which a child of the clip lives and key k's own pose is in force
/// (where it is held). Key 0 holds from the child's first frame, a tweened key only on its own frame,
/// and the last key to the child's end.
std::pair<int, int> heldSpan(const ChildDefinition& child, int lastFrame, std::size_t k);

/// The pose on `frame`, key k being the one in force there.
ChildPose poseAt(const std::vector<ChildKey>& keys, std::size_t k, int frame);

/// The pose on `frame`; no keys leave the identity pose.
ChildPose poseAt(const std::vector<ChildKey>& keys, int frame);

}  // namespace platform::child_keys
