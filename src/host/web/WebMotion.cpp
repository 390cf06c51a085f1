#include "host/web/WebMotion.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace host {

namespace {

// clang-format off
EM_JS(int, appleMotionAxes, (), {
    var agent = navigator.userAgent || "";
    var iPadAsMac = navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1;
    return /iPhone|iPad|iPod/.test(agent) || iPadAsMac ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(void, askMotionLeave, (), {
    if (typeof DeviceMotionEvent !== "undefined" && typeof DeviceMotionEvent.requestPermission === "function") {
        DeviceMotionEvent.requestPermission().catch(function(error) {
            console.warn("velmorra: no motion events: " + error);
        });
    }
});
// clang-format on

}  // namespace

WebMotion::WebMotion() : _opposite(appleMotionAxes() != 0) {
    emscripten_set_devicemotion_callback(this, EM_FALSE, &WebMotion::onMotion);
}

void WebMotion::askLeave() {
    askMotionLeave();
}

int WebMotion::onMotion(int, const EmscriptenDeviceMotionEvent* event, void* self) {
    auto& motion = *static_cast<WebMotion*>(self);
    const double toG = (motion._opposite ? -1.0 : 1.0) / kStandardGravity;
    const platform::Acceleration reading{event->accelerationIncludingGravityX * toG,
                                         event->accelerationIncludingGravityY * toG,
                                         event->accelerationIncludingGravityZ * toG};
    // A browser without the sensor sends an event whose values are missing, which read as zero (the
    // event's own flags for them are not filled in). A device at rest always feels gravity.
    const double squared = reading.x * reading.x + reading.y * reading.y + reading.z * reading.z;
    if (squared >= kLeastReadingG * kLeastReadingG) {
        motion._latest = reading;
    }
    return EM_FALSE;
}

}  // namespace host
