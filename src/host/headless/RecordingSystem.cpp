/*
 * Notes a request to exit by raising a flag and logging it, without ending the process itself.
 */
#include "host/headless/RecordingSystem.h"

#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"

namespace host {

void RecordingSystem::requestExit() {
    _exitRequested = true;
    platform::Run::current().single<platform::ServiceLog>().record("system.exit");
}

}  // namespace host
