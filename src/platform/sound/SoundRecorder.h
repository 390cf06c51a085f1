#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

class SoundMixer;

/// The output of a host with no speaker: it pulls the mixer along at the pace of the frames, so that
/// passes advance and end as they would on a device, and keeps what it heard when asked to.
class SoundRecorder {
  public:
    explicit SoundRecorder(SoundMixer& mixer, bool keepSamples = false);

    /// Mixes `frames` frames of sound (one frame is a left and a right sample). A recorder that keeps
    /// nothing only moves the passes on, which ends them at the same frames without decoding a sample.
    void advance(std::size_t frames);
    /// Mixes one display frame's worth at `framesPerSecond`, carrying the remainder so that no sample is
    /// lost when the rate does not divide 44100.
    void advanceFrame(int framesPerSecond);

    /// Interleaved stereo samples mixed so far, when kept.
    const std::vector<float>& samples() const { return _samples; }
    void clearSamples() { _samples.clear(); }

  private:
    SoundMixer& _mixer;
    bool _keep;
    std::size_t _remainder = 0;  // sample-rate units not yet turned into a frame
    std::vector<float> _block;
    std::vector<float> _samples;
};

}  // namespace platform
