#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/app/PendingEvents.h"
#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"

namespace host {

/// Logs one call to a stand-in native service.
inline void recordCall(std::string call) {
    platform::Run::current().single<platform::ServiceLog>().record(std::move(call));
}

/// A stand-in's event, heard by the game at the start of the next frame.
inline void postEvent(std::function<void()> event) {
    platform::Run::current().single<platform::PendingEvents>().post(std::move(event));
}

}  // namespace host
