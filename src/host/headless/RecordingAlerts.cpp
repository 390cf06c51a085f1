/*
 * Keeps shown alerts in a list, oldest first, and logs each as one line with its title and
 * buttons. Answering takes the oldest waiting alert off the list at once but posts the button
 * press as an event.
 */
#include "host/headless/RecordingAlerts.h"

#include "platform/app/PendingEvents.h"
#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"

namespace host {

std::shared_ptr<platform::Alert> RecordingAlerts::show(const std::string& title, const std::string& message,
                                                       std::vector<std::string> buttons) {
    std::string call = "alert.show " + title;
    for (const auto& button : buttons) {
        call += " [" + button + "]";
    }
    platform::Run::current().single<platform::ServiceLog>().record(call);
    // The log line is built before this, because `buttons` is moved from here.
    auto alert = std::make_shared<platform::Alert>(title, message, std::move(buttons));
    _shown.push_back(alert);
    return alert;
}

std::shared_ptr<platform::Alert> RecordingAlerts::waiting() const {
    // An alert answered through the pointer that `show` returned stays in the list, so it is
    // passed over here.
    for (const auto& alert : _shown) {
        if (!alert->isAnswered()) {
            return alert;
        }
    }
    return nullptr;
}

bool RecordingAlerts::answer(int buttonIndex) {
    std::shared_ptr<platform::Alert> alert = waiting();
    if (!alert) {
        return false;
    }
    // Removed before the event runs, so a second answer in the same frame goes to the next alert.
    // The lambda's copy of the pointer keeps this one alive until then.
    std::erase(_shown, alert);
    platform::Run::current().single<platform::PendingEvents>().post(
        [alert, buttonIndex] { alert->answer(buttonIndex); });
    return true;
}

}  // namespace host
