/*
 * Plans what changes between neighbouring frames by laying out each child on one frame after
 * another and recording those whose presence, pose or text differs. The changes form one flat
 * list, which _starts cuts into steps.
 */
#include "platform/display/ClipSteps.h"

#include <algorithm>

#include "platform/display/ChildKeys.h"
#include "platform/display/ClipDefinition.h"

namespace platform {

namespace {

/// One child as the art places it on a frame.
struct Standing {
    bool lives = false;
    std::size_t key = 0;  ///< the key in force, where the search on the next frame starts
    ChildPose pose;
};

Standing standingOn(const ClipDefinition& definition, const ChildDefinition& child, int frame,
                    const Standing& before) {
    Standing now;
    now.lives = definition.livesOn(child, frame);
    if (now.lives && !child.keys.empty()) {
        now.key = child_keys::keyAt(child.keys, frame, before.key);
        now.pose = child_keys::poseAt(child.keys, now.key, frame);
    }
    return now;
}

}  // namespace

ClipSteps::ClipSteps(const ClipDefinition& definition) {
    const int frames = std::max(1, definition.frameCount);
    const auto& children = definition.children;
    std::vector<Standing> standing(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Frame 1 is the baseline that the first step, onto frame 2, is compared with.
        standing[i] = standingOn(definition, children[i], 1, standing[i]);
    }
    _starts.reserve(static_cast<std::size_t>(frames) + 1);
    _starts.push_back(0);
    // Frame 2 to the last, then the loop back to frame 1.
    for (int step = 1; step <= frames; ++step) {
        // Three frames are visited as 2, 3, 1. On the wrap the remembered key may lie past frame
        // 1, and keyAt then searches from the first key.
        const int frame = step % frames + 1;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Standing now = standingOn(definition, children[i], frame, standing[i]);
            const Standing& before = standing[i];
            // A child absent from both frames records nothing, whatever its keys say.
            if (now.lives != before.lives || (now.lives && !(now.pose == before.pose))) {
                ClipChange change;
                change.child = static_cast<std::uint32_t>(i);
                change.moves = now.lives == before.lives;
                // A child born or ending here stays unheld, and its still span keeps the empty
                // default.
                change.held = change.moves && child_keys::heldAt(children[i].keys, now.key, frame);
                change.key = static_cast<std::uint32_t>(now.key);
                if (change.held) {
                    change.still =
                        child_keys::heldSpan(children[i], definition.lastFrameOf(children[i]), now.key);
                }
                change.pose = now.pose;
                _changes.push_back(change);
            }
            // Must come after the comparison, because before refers to this same element.
            standing[i] = now;
        }
        // Pushed even when nothing changed, so that such a step reads as an empty span.
        _starts.push_back(static_cast<std::uint32_t>(_changes.size()));
    }
}

// The temporary selects the move assignment, so this doesn't call itself. Assigning from another
// object discards the target's own plan too; self-assignment keeps it.
ClipSteps& ClipSteps::operator=(const ClipSteps& other) {
    if (this != &other) {
        *this = ClipSteps();
    }
    return *this;
}

}  // namespace platform
