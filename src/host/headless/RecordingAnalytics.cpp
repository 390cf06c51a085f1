/*
 * Turns each analytics call into one line for `recordCall`, a fixed name and then the argument,
 * and keeps no state.
 */
#include "host/headless/RecordingAnalytics.h"

#include "host/headless/NativeCalls.h"

namespace host {

void RecordingAnalytics::openTracker(const std::string& propertyId) {
    recordCall("analytics.tracker " + propertyId);
}

void RecordingAnalytics::sendView(const std::string& screenName) {
    recordCall("analytics.view " + screenName);
}

}  // namespace host
