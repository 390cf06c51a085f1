#pragma once

#include <functional>
#include <string>

#include "platform/core/Geometry.h"

namespace host {

/// What a browser test reads of the running game, as `window.velmorra` on the page:
/// - `state()`: the same object as the playtest tool's `state`;
/// - `spot(path)`: where on the page (in CSS pixels, as touch events give them) a finger lands on the
///   display object at that path (`pauseWnd.continueBtn`), or `{error}` saying why none can.
class WebDriver {
  public:
    struct Sources {
        /// The state as JSON text.
        std::function<std::string()> state;
        /// The point of the canvas, in its pixels, to touch the object at `path`; "" or why none.
        std::function<std::string(const std::string& path, platform::Point& canvasPixel)> spot;
    };

    explicit WebDriver(Sources sources);
    WebDriver(const WebDriver&) = delete;
    WebDriver& operator=(const WebDriver&) = delete;

    const std::string& state();
    const std::string& spot(const std::string& path);

    /// Room for the path the page's script writes before asking for a spot, ending zero included.
    static constexpr std::size_t kPathRoom = 256;
    char* pathBuffer() { return _path; }

  private:
    Sources _sources;
    std::string _answer;
    char _path[kPathRoom] = {};
};

}  // namespace host
