/*
 * Logs opened links and web view calls, and lets a driver play the page's part by posting
 * navigations and load failures as events. The browser holds its views weakly, so whoever asked
 * for a view decides how long it lives. Once a view is disposed, further viewport, load and
 * dispose calls do nothing and leave no log line.
 */
#include "host/headless/RecordingBrowser.h"

#include "platform/app/PendingEvents.h"
#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"

namespace host {

namespace {
void record(const std::string& call) {
    platform::Run::current().single<platform::ServiceLog>().record(call);
}

void post(std::function<void()> event) {
    platform::Run::current().single<platform::PendingEvents>().post(std::move(event));
}
}  // namespace

void RecordingWebView::setViewport(std::optional<platform::Rect> viewport) {
    if (_disposed) {
        return;
    }
    if (!viewport) {
        record("webview.viewport none");
        return;
    }
    // Each part is cut toward zero, so an x of 10.9 is logged as 10.
    record("webview.viewport " + std::to_string(static_cast<int>(viewport->x)) + " " +
           std::to_string(static_cast<int>(viewport->y)) + " " +
           std::to_string(static_cast<int>(viewport->width)) + " " +
           std::to_string(static_cast<int>(viewport->height)));
}

void RecordingWebView::load(const std::string& address) {
    if (_disposed) {
        return;
    }
    _address = address;
    record("webview.load " + address);
}

void RecordingWebView::dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    record("webview.dispose");
}

// Disposal is tested when the event runs, so a `dispose` made after this call still silences it.
// The stored address stays that of the last `load`. The view must be owned by a shared_ptr, as
// `createWebView` arranges, or the weak pointer is empty and nothing is heard.
void RecordingWebView::navigate(const std::string& address) {
    // The view may be dropped before the event comes; then nobody hears it.
    post([weak = weak_from_this(), address] {
        if (auto view = weak.lock(); view && !view->_disposed) {
            view->locationChanging.emit(address);
        }
    });
}

void RecordingWebView::failLoading(const std::string& reason) {
    post([weak = weak_from_this(), reason] {
        if (auto view = weak.lock(); view && !view->_disposed) {
            view->loadError.emit(reason);
        }
    });
}

bool RecordingBrowser::openLink(const std::string& address) {
    record("link.open " + address);
    return true;
}

std::shared_ptr<platform::WebView> RecordingBrowser::createWebView() {
    record("webview.create");
    auto view = std::make_shared<RecordingWebView>();
    // Entries are not removed when a view goes away; `liveWebView` skips those that have expired.
    _views.push_back(view);
    return view;
}

std::shared_ptr<RecordingWebView> RecordingBrowser::liveWebView() const {
    // Searched from the newest back: with three views made and the third disposed, the second is
    // returned.
    for (auto it = _views.rbegin(); it != _views.rend(); ++it) {
        if (auto view = it->lock(); view && !view->disposed()) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace host
