#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UniqueTestFolder.h"
#include "host/headless/ManualCalendar.h"
#include "host/headless/PhoneServices.h"
#include "host/headless/RecordingAlerts.h"
#include "host/headless/RecordingBrowser.h"
#include "host/headless/RecordingSystem.h"
#include "platform/app/PendingEvents.h"
#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/device/FileRecordBackend.h"

namespace velmorra::testing {

/// A phone whose services are the headless stand-ins, with its records in a folder of its own that
/// outlives each launch: `relaunch` ends the run and starts a new one on the same records.
class PhoneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = velmorra::uniqueTestFolder("velmorra-phone");
        launch();
    }
    void TearDown() override {
        end();
        std::filesystem::remove_all(folder);
    }

    /// The app ends as a host ends it: pending records reach the disk.
    void end() {
        if (run) {
            platform::Device::current().records->flushPending();
        }
        phone.reset();
        run.reset();
    }
    void relaunch() {
        end();
        launch();
    }

    /// The device's events, as the frame loop hands them over between frames.
    static void deliverEvents() { platform::Run::current().single<platform::PendingEvents>().deliver(); }
    static const std::vector<std::string>& calls() {
        return platform::Run::current().single<platform::ServiceLog>().calls();
    }
    static void clearCalls() { platform::Run::current().single<platform::ServiceLog>().clear(); }

    std::filesystem::path folder;
    /// Moved on by a test to make the next launch fall on another day.
    std::int64_t today = host::ManualCalendar::kDefaultMoment;
    std::unique_ptr<platform::Run> run;
    std::shared_ptr<host::PhoneServices> phone;
    std::shared_ptr<host::RecordingAlerts> alerts;
    std::shared_ptr<host::RecordingBrowser> browser;
    std::shared_ptr<host::RecordingSystem> system;
    std::shared_ptr<host::SwitchedNetwork> network;

  private:
    void launch() {
        run = std::make_unique<platform::Run>();
        platform::Device& device = platform::Device::current();
        device.records = std::make_shared<platform::RecordStore>(
            std::make_shared<platform::FileRecordBackend>(folder.string()));
        device.info = {"ARM", "Android Linux"};
        auto calendar = std::make_shared<host::ManualCalendar>();
        calendar->set(today);
        device.calendar = calendar;
        alerts = std::make_shared<host::RecordingAlerts>();
        device.alerts = alerts;
        browser = std::make_shared<host::RecordingBrowser>();
        device.browser = browser;
        system = std::make_shared<host::RecordingSystem>();
        device.system = system;
        network = std::make_shared<host::SwitchedNetwork>();
        device.network = network;
        phone = std::make_shared<host::PhoneServices>();
        phone->install(device);
    }
};

}  // namespace velmorra::testing
