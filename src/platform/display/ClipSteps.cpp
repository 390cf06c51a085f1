#include "platform/display/ClipSteps.h"

#include <algorithm>

#include "platform/display/ChildKeys.h"
#include "platform/display/ClipDefinition.h"

namespace platform {

namespace {

/// One child as the planning walk left it on the frame before.
struct Standing {
    bool lives = false;
    child_keys::Pose pose;
    std::size_t key = 0;  ///< where the search for the next frame's key starts
};

/// Whether stepping onto `frame` changes the child: whether it is born or ends there, or the art gives
/// it another pose or text than on the frame before. Moves `was` on to the frame.
bool changesOnto(const ClipDefinition& definition, const ChildDefinition& child, int frame, Standing& was) {
    const bool lives = definition.livesOn(child, frame);
    bool changes = lives != was.lives;
    was.lives = lives;
    if (lives && !child.keys.empty()) {
        was.key = child_keys::keyAt(child.keys, frame, was.key);
        const child_keys::Pose pose = child_keys::poseAt(child.keys, was.key, frame);
        changes = changes || !(pose == was.pose);
        was.pose = pose;
    }
    return changes;
}

}  // namespace

ClipSteps::ClipSteps(const ClipDefinition& definition) {
    const int frames = std::max(1, definition.frameCount);
    const auto& children = definition.children;
    std::vector<Standing> standing(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        changesOnto(definition, children[i], 1, standing[i]);  // where each stands on the first frame
    }
    _starts.reserve(static_cast<std::size_t>(frames) + 1);
    _starts.push_back(0);
    _starts.push_back(0);  // frame 1, reached only by a jump
    for (int frame = 2; frame <= frames; ++frame) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (changesOnto(definition, children[i], frame, standing[i])) {
                _children.push_back(static_cast<std::uint32_t>(i));
            }
        }
        _starts.push_back(static_cast<std::uint32_t>(_children.size()));
    }
}

}  // namespace platform
