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
    if ((event->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY) ==
        0) {
        return EM_FALSE;
    }
    const double toG = (motion._opposite ? -1.0 : 1.0) / kStandardGravity;
    motion._latest = platform::Acceleration{event->accelerationIncludingGravityX * toG,
                                            event->accelerationIncludingGravityY * toG,
                                            event->accelerationIncludingGravityZ * toG};
    return EM_FALSE;
}

}  // namespace host
