#pragma once

#include <functional>

struct EmscriptenVisibilityChangeEvent;
struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace host {

/// What the page tells the game beyond fingers and keys: the first touch (the moment a browser lets a
/// page start sound and ask for motion events), the page being hidden or shown again (the app leaving
/// and coming back), and, in the installed app, the system's back gesture, which reaches the game as
/// the device's back key through the page's history.
class WebPage {
  public:
    struct Handlers {
        /// Once, inside the first touch, click or key press.
        std::function<void()> firstGesture;
        /// The page was hidden (false) or shown again (true).
        std::function<void(bool shown)> visibility;
        /// The back gesture: true when the game kept it, false to let the app be left.
        std::function<bool()> back;
    };

    explicit WebPage(Handlers handlers);
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    /// The back gesture as the page's history reports it; called from the page's script.
    bool deliverBack() { return !_handlers.back || _handlers.back(); }

  private:
    void gesture();
    static int onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static int onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int onKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    Handlers _handlers;
    bool _gestured = false;
};

}  // namespace host
