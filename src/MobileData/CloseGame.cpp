/*
 * Runs two separate things: a promotion page in a web view, and the exit dialog. `loadStartAD`
 * opens the page and its frame; a click on the close button or a change of address ends in
 * `closeSwv`, which takes both down. `ShowCloseWindow` opens the dialog, and `onExitAnswer`
 * receives the choice and frees the way for the next one.
 */
#include "MobileData/CloseGame.h"

#include "MobileData/ServiceSettings.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/Device.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace velmorra {

namespace {

constexpr const char* kFrameSymbol = "QuitWindow";
constexpr const char* kCloseButton = "window_no";
/// Where the page shows on the 480 by 800 scene, px: centred across, 45 above and 35 below.
constexpr platform::Rect kPageViewport{40, 45, 400, 720};

constexpr const char* kExitTitle = "Confirm Exit";
constexpr const char* kExitMessage = "Do you want to quit the game?";
constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";

}  // namespace

std::string CloseGame::pageAddress() {
    return std::string(ServiceSettings::kMakerHost) + "Mobileads/tandriloPort.html";
}

void CloseGame::loadStartAD(platform::Stage& stage) {
    platform::Device& device = platform::Device::current();
    // Being offline returns before the flag is set, so a later call can still open the page.
    if (onetimeload || !device.network->connected()) {
        return;
    }
    // Set before the view is made, so a device that gives no web view has used up its one try as
    // well.
    onetimeload = true;
    if (webView) {
        return;
    }
    webView = device.browser->createWebView();
    if (!webView) {
        return;
    }
    auto self = std::static_pointer_cast<CloseGame>(shared_from_this());
    webView->setViewport(kPageViewport);
    webView->locationChanging.add(self, &CloseGame::onChanging);
    webView->load(pageAddress());
    closeWindow = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create(kFrameSymbol));
    if (closeWindow) {
        stage.addChild(closeWindow);
        if (auto close = closeWindow->child<platform::DisplayObject>(kCloseButton)) {
            close->addEventListener(platform::TouchEvent::CLICK, self, &CloseGame::onCloseClick);
        }
    }
}

void CloseGame::closeSwv() {
    if (!webView) {
        return;
    }
    // Unsubscribed before the view is taken down, so that nothing during the teardown can call
    // `onChanging` and lead back in here.
    webView->locationChanging.remove(this, &CloseGame::onChanging);
    webView->setViewport(std::nullopt);
    webView->dispose();
    // From here on `pageOpen` is false and a repeated `closeSwv` returns at its first test.
    webView.reset();
    if (closeWindow) {
        if (auto close = closeWindow->child<platform::DisplayObject>(kCloseButton)) {
            close->removeEventListener(platform::TouchEvent::CLICK, this, &CloseGame::onCloseClick);
        }
        closeWindow->removeFromParent();
        closeWindow.reset();
    }
}

void CloseGame::onCloseClick(platform::Event&) {
    closeSwv();
}

void CloseGame::onChanging(const std::string& address) {
    // The link is opened first: the address comes by reference, and nothing reads it once the view
    // is gone.
    platform::Device::current().browser->openLink(address);
    closeSwv();
}

void CloseGame::ShowCloseWindow() {
    if (GameRated) {
        return;
    }
    std::shared_ptr<platform::Alert> alert =
        platform::Device::current().alerts->show(kExitTitle, kExitMessage, {kYes, kNo});
    if (!alert) {
        return;
    }
    // Set only when there is a dialog. Set earlier, a failed `show` would leave it true with no
    // answer to clear it, and the exit dialog could not open again.
    GameRated = true;
    alert->answered.add(std::static_pointer_cast<CloseGame>(shared_from_this()), &CloseGame::onExitAnswer);
}

// A dialog closed without a button counts as "No": the player stays in the game and the next back key
// opens it again.
void CloseGame::onExitAnswer(int button) {
    GameRated = false;
    if (button == kYesButton) {
        platform::Device::current().system->requestExit();
    }
}

}  // namespace velmorra
