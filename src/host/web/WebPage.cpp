#include "host/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace host {

namespace {

WebPage* thePage = nullptr;

// Only an installed app (a page shown on its own, without the browser's bar) keeps the back gesture:
// one history entry of its own stands in front of the page, and each back that the game keeps puts it
// back. A back the game lets go leaves the app.
// clang-format off
EM_JS(void, guardHistory, (), {
    var standalone = window.matchMedia && window.matchMedia("(display-mode: standalone)").matches;
    if (!standalone && !navigator.standalone) {
        return;
    }
    history.pushState({velmorraBack: true}, "");
    window.addEventListener("popstate", function() {
        if (Module["_velmorra_back"]()) {
            history.pushState({velmorraBack: true}, "");
        } else {
            history.back();
        }
    });
});
// clang-format on

}  // namespace

WebPage::WebPage(Handlers handlers) : _handlers(std::move(handlers)) {
    thePage = this;
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebPage::onVisibility);
    // Browsers count a finger lifted, a click or a key as the player's own act.
    emscripten_set_touchend_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, &WebPage::onTouch);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, &WebPage::onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebPage::onKey);
    guardHistory();
}

void WebPage::gesture() {
    if (_gestured) {
        return;
    }
    _gestured = true;
    if (_handlers.firstGesture) {
        _handlers.firstGesture();
    }
}

int WebPage::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& page = *static_cast<WebPage*>(self);
    if (page._handlers.visibility) {
        page._handlers.visibility(event->hidden == EM_FALSE);
    }
    return EM_FALSE;
}

int WebPage::onTouch(int, const EmscriptenTouchEvent*, void* self) {
    static_cast<WebPage*>(self)->gesture();
    return EM_FALSE;
}

int WebPage::onMouse(int, const EmscriptenMouseEvent*, void* self) {
    static_cast<WebPage*>(self)->gesture();
    return EM_FALSE;
}

int WebPage::onKey(int, const EmscriptenKeyboardEvent*, void* self) {
    static_cast<WebPage*>(self)->gesture();
    return EM_FALSE;
}

}  // namespace host

/// The page's script calls this when the back gesture pops the game's history entry.
extern "C" EMSCRIPTEN_KEEPALIVE int velmorra_back() {
    return host::thePage == nullptr || host::thePage->deliverBack() ? 1 : 0;
}
