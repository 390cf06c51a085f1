#include "host/web/WebBrowser.h"

#include <emscripten.h>

namespace host {

namespace {
// With "noopener" the new tab cannot reach back into the game's page; the browser gives no handle, so
// a blocked tab goes unseen.
// clang-format off
EM_JS(void, openInNewTab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener");
});
// clang-format on
}  // namespace

bool WebBrowser::openLink(const std::string& address) {
    openInNewTab(address.c_str());
    return true;
}

}  // namespace host
