#pragma once

#include <string>

namespace platform {

/// A baked picture as the manifest gives it. Sizes are logical pixels; the registration point is
/// measured from the picture's top-left corner.
struct PictureEntry {
    std::string file;  ///< the PNG, a full path
    double width = 0.0;
    double height = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    double scale = 1.0;  ///< baked pixels per logical pixel
    /// A copy baked at half the size, a full path; empty when there is none.
    std::string halfFile{};

    /// The PNG's pixel size, as the baker rounds it.
    int pixelWidth() const;
    int pixelHeight() const;
};

}  // namespace platform
