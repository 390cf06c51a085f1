#pragma once

namespace platform {

/// How a drawn colour joins what is below it.
enum class BlendMode {
    Normal,    ///< painted over, by its alpha
    Additive,  ///< added to what is below (glows, flames)
};

}  // namespace platform
