#include "platform/device/Device.h"

#include "platform/core/Run.h"
#include "platform/device/NullAlerts.h"
#include "platform/device/NullBrowser.h"
#include "platform/device/NullNetwork.h"
#include "platform/device/NullRecordBackend.h"
#include "platform/device/NullSystemServices.h"

namespace platform {

Device::Device()
    : records(std::make_shared<RecordStore>(std::make_shared<NullRecordBackend>())),
      accelerometer(std::make_shared<Accelerometer>()),
      network(std::make_shared<NullNetwork>()),
      system(std::make_shared<NullSystemServices>()),
      alerts(std::make_shared<NullAlerts>()),
      browser(std::make_shared<NullBrowser>()) {}

Device& Device::current() {
    return Run::current().single<Device>();
}

}  // namespace platform
