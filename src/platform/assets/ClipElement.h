#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/ClipCatalog.h"

namespace platform {

/// An element of a clip file after its templates, repeats and braces were worked out: plain names and
/// values, and the place it was written.
struct ClipElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<ClipElement> children;
    SourcePlace place;

    const std::string* find(std::string_view name) const {
        for (const auto& [key, value] : attributes) {
            if (key == name) {
                return &value;
            }
        }
        return nullptr;
    }
};

}  // namespace platform
