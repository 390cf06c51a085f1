/*
 * Searches exactly two levels below the holder, taking each child that is a container as a layer
 * and keeping, in display order, those of its children that are movie clips defined as
 * AchMessageImg.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"

namespace velmorra {

/// The achievement pop-ups that a window's holder shows now.
inline std::vector<std::shared_ptr<platform::MovieClip>> popUpsIn(
    const platform::DisplayObjectContainer& holder) {
    std::vector<std::shared_ptr<platform::MovieClip>> found;
    for (const auto& layer : holder.children()) {
        const auto messages = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(layer);
        if (!messages) {
            continue;
        }
        for (const auto& child : messages->children()) {
            const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
            // A clip without a definition is passed over before its name is read.
            if (clip && clip->definition() && clip->definition()->name == "AchMessageImg") {
                found.push_back(clip);
            }
        }
    }
    return found;
}

}  // namespace velmorra
