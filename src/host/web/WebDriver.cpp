/*
 * Lets scripts on the page question the running game through exported C functions. A spot request
 * writes its path into the driver's buffer, then calls the export that reads it back and answers
 * in JSON. Both answers share one string, so a returned pointer lasts only until the next request;
 * the script parses it at once.
 */
#include "host/web/WebDriver.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

namespace host {

namespace {

WebDriver* theDriver = nullptr;

// Canvas pixels become page pixels through the canvas's own scale and place on the page.
// clang-format off
EM_JS(void, installDriver, (int pathRoom), {
    var canvas = Module["canvas"];
    window.velmorra = {
        state: function() {
            return JSON.parse(UTF8ToString(Module["_velmorra_state"]()));
        },
        spot: function(path) {
            // Cuts the path to fit the buffer, ending zero included.
            stringToUTF8(String(path), Module["_velmorra_path"](), pathRoom);
            var answer = JSON.parse(UTF8ToString(Module["_velmorra_spot"]()));
            if (answer.error !== undefined) {
                return answer;
            }
            // Measured on each call, as the page may scroll or resize: a canvas 960 pixels wide
            // shown 480 wide at left 100 turns x 480 into 340.
            var box = canvas.getBoundingClientRect();
            return {
                x: box.left + answer.x * box.width / canvas.width,
                y: box.top + answer.y * box.height / canvas.height
            };
        }
    };
});
// clang-format on

}  // namespace

WebDriver::WebDriver(Sources sources) : _sources(std::move(sources)) {
    // The exports take no driver argument and find it here; the latest one built answers.
    theDriver = this;
    installDriver(static_cast<int>(kPathRoom));
}

const std::string& WebDriver::state() {
    _answer = _sources.state ? _sources.state() : "null";
    return _answer;
}

const std::string& WebDriver::spot(const std::string& path) {
    platform::Point pixel;
    // An empty error means the source has filled in `pixel`.
    const std::string error = _sources.spot ? _sources.spot(path, pixel) : "the game has not started";
    nlohmann::json answer = nlohmann::json::object();
    if (error.empty()) {
        answer["x"] = pixel.x;
        answer["y"] = pixel.y;
    } else {
        answer["error"] = error;
    }
    _answer = answer.dump();
    return _answer;
}

}  // namespace host

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* velmorra_state() {
    return host::theDriver == nullptr ? "null" : host::theDriver->state().c_str();
}

EMSCRIPTEN_KEEPALIVE char* velmorra_path() {
    return host::theDriver == nullptr ? nullptr : host::theDriver->pathBuffer();
}

EMSCRIPTEN_KEEPALIVE const char* velmorra_spot() {
    static const char* const kNoGame = R"({"error": "the game has not started"})";
    return host::theDriver == nullptr ? kNoGame
                                      : host::theDriver->spot(host::theDriver->pathBuffer()).c_str();
}

}  // extern "C"
