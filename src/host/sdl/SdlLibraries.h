#pragma once

#include <string>

namespace host {

/// Starts SDL and its picture and text libraries for the life of the object, and stops them after.
/// Without `video` only what needs no display starts (pictures and text, for a run without a window).

class SdlLibraries {
  public:
    explicit SdlLibraries(bool video = true);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    /// False when something failed to start; `error` says what in one line.
    bool ok() const { return _ok; }
    const std::string& error() const { return _error; }

  private:
    bool _ok = false;
    bool _image = false;
    bool _text = false;
    std::string _error;
};

}  // namespace host
