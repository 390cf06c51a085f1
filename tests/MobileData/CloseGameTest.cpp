// The exit confirmation of the back key and the start-up promotion page.

#include "MobileData/CloseGame.h"

#include <algorithm>

#include "MobileData/PhoneFixture.h"
#include "platform/device/NullAlerts.h"
#include "platform/display/Stage.h"

namespace velmorra {
namespace {

constexpr const char* kExitDialog = "alert.show Confirm Exit [Yes] [No]";
constexpr const char* kPage = "https://maker.example.com/Mobileads/tandriloPort.html";

class CloseGameTest : public testing::PhoneFixture {
  protected:
    // Counts whole log entries that equal `call`, since the last clearCalls().
    std::size_t count(const std::string& call) const { return std::ranges::count(calls(), call); }
    // A failed ASSERT leaves only this helper, so the test itself goes on. The answer takes effect
    // in deliverEvents(), not when the button is pressed.
    void answer(int button) {
        ASSERT_TRUE(alerts->answer(button));
        deliverEvents();
    }

    std::shared_ptr<CloseGame> closeGame = std::make_shared<CloseGame>();
    platform::Stage stage;
};

TEST_F(CloseGameTest, OneExitDialogAtATimeAndOnlyYesLeaves) {
    // A dismissed dialog counts as "No": it must not block the next back key.
    for (int answerWithoutLeaving : {CloseGame::kNoButton, platform::Alert::kDismissed}) {
        closeGame->ShowCloseWindow();
        // Asked again while the first dialog is still open, this must not add a second one.
        closeGame->ShowCloseWindow();
        EXPECT_EQ(count(kExitDialog), 1u);
        answer(answerWithoutLeaving);
        EXPECT_FALSE(system->exitRequested());
        // Each round starts from an empty log, so a count of 1 means this round's dialog and not
        // an earlier one.
        clearCalls();
    }
    closeGame->ShowCloseWindow();
    EXPECT_EQ(count(kExitDialog), 1u);
    answer(CloseGame::kYesButton);
    EXPECT_TRUE(system->exitRequested());
}

TEST_F(CloseGameTest, WithoutAlertsTheBackKeyOpensNothingAndBlocksNothing) {
    platform::Device::current().alerts = std::make_shared<platform::NullAlerts>();
    closeGame->ShowCloseWindow();
    // The same CloseGame now gets working alerts. A dialog appears only if the earlier call left
    // no dialog marked as open and the alerts are looked up at each call.
    platform::Device::current().alerts = alerts;
    closeGame->ShowCloseWindow();
    EXPECT_EQ(count(kExitDialog), 1u);
}

TEST_F(CloseGameTest, ThePageOpensOnceWhenOnlineAndTheCloseButtonEndsIt) {
    // The network has not been switched on yet, so this attempt must neither open the page nor use
    // up its one chance.
    closeGame->loadStartAD(stage);
    EXPECT_TRUE(calls().empty()) << "offline: no page, and a later call may still open it";

    network->setConnected(true);
    closeGame->loadStartAD(stage);
    // Repeated while the page is open; the log below still shows a single webview.create.
    closeGame->loadStartAD(stage);
    EXPECT_EQ(calls(), (std::vector<std::string>{"webview.create", "webview.viewport 40 45 400 720",
                                                 std::string("webview.load ") + kPage}));
    ASSERT_TRUE(closeGame->pageOpen());

    closeGame->closeSwv();
    EXPECT_FALSE(closeGame->pageOpen());
    EXPECT_EQ(count("webview.dispose"), 1u);
    // Even with the page closed again, the count of created views stays at 1: the limit is one
    // page for this CloseGame, not one at a time.
    closeGame->loadStartAD(stage);
    EXPECT_EQ(count("webview.create"), 1u);
}

TEST_F(CloseGameTest, ALinkInThePageOpensOutsideAndClosesIt) {
    network->setConnected(true);
    closeGame->loadStartAD(stage);
    ASSERT_TRUE(browser->liveWebView());
    browser->liveWebView()->failLoading("offline after all");
    deliverEvents();
    EXPECT_TRUE(closeGame->pageOpen()) << "a load error is ignored";

    // Going to another address is what ends the page: the address is handed to the system and the
    // view is disposed of, whereas the load error before it left the page open.
    browser->liveWebView()->navigate("https://store.example.com/other");
    deliverEvents();
    EXPECT_EQ(count("link.open https://store.example.com/other"), 1u);
    EXPECT_FALSE(closeGame->pageOpen());
    EXPECT_FALSE(browser->liveWebView());
}

}  // namespace
}  // namespace velmorra
