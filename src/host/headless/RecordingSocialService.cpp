/*
 * Logs social network calls and keeps whether a login is active. The flag changes as soon as a
 * login, a logout or a driver's outcome comes in, while the matching signal goes out later as a
 * posted event.
 */
#include "host/headless/RecordingSocialService.h"

#include "host/headless/NativeCalls.h"

namespace host {

void RecordingSocialService::start(const std::string& appId) {
    recordCall("social.start " + appId);
}

void RecordingSocialService::login(const std::string& permissions) {
    // Set on asking, before an outcome is known, so `loginActive()` does not tell a login under
    // way from one that succeeded.
    _loginActive = true;
    recordCall("social.login " + permissions);
}

void RecordingSocialService::logout() {
    _loginActive = false;
    recordCall("social.logout");
    postEvent([this] { loggedOut.emit(); });
}

void RecordingSocialService::request(const std::string& path, const std::string& method,
                                     const std::string& permission, const nlohmann::json& parameters) {
    recordCall("social.request " + method + " " + path + " " + permission + " " + parameters.dump());
}

void RecordingSocialService::feedDialog(const nlohmann::json& fields) {
    recordCall("social.feed " + fields.dump());
}

void RecordingSocialService::finishLogin(LoginOutcome outcome) {
    // Cancelled and Failed both clear the flag, and only the signal tells them apart.
    _loginActive = outcome == LoginOutcome::LoggedIn;
    postEvent([this, outcome] {
        switch (outcome) {
            case LoginOutcome::LoggedIn:
                loggedIn.emit();
                break;
            case LoginOutcome::Cancelled:
                loginCancelled.emit();
                break;
            case LoginOutcome::Failed:
                loginFailed.emit();
                break;
        }
    });
}

}  // namespace host
