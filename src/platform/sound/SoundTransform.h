#pragma once

namespace platform {

/// The loudness and balance of one pass of a sound.
struct SoundTransform {
    /// Linear gain: 0 is silent, 1 is the sound as recorded. Values above 1 amplify.
    double volume = 1.0;
    /// Balance from -1 (left only) through 0 (both sides as recorded) to 1 (right only).
    double pan = 0.0;

    friend bool operator==(const SoundTransform&, const SoundTransform&) = default;
};

}  // namespace platform
