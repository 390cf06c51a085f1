#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engineItems/Conctructor.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/device/FileRecordBackend.h"
#include "platform/device/TempFolder.h"
#include "support/data/UserData.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

/// Counts the interface sounds the template asks for.
struct CountingSounds : BaseSounds {
    int bought = 0;
    int refused = 0;
    void buyClick() override { ++bought; }
    void noMoneyBuyClick() override { ++refused; }
};

/// One launch of the game on a save folder that outlives it, with the game's factory, as far as the
/// profile goes: the store is open and the profile is made on first use.
class ProfileFixture : public testing::Test {
  protected:
    ProfileFixture() { launch(); }

    /// Ends the running launch, if any, and starts a new one on the same folder.
    void launch() {
        _launch.reset();
        _launch.emplace(_folder);
        sounds = std::make_shared<CountingSounds>();
        Zylo::setFactories(std::make_shared<Conctructor>(), sounds);
        UserData::instance().loadLocal("dravelk2");
    }
    /// Writes the record a later launch finds, as a damaged or hand-made save would be.
    void writeSave(const std::string& dictionaryJson) {
        _launch.reset();
        _folder.write("dravelk2.json", R"({"dictionary": )" + dictionaryJson + "}");
    }

    RocketInfo& profile() { return RocketInfo::info(); }
    PartsManager& parts() { return *profile().parts; }
    GameStatistic& stats() { return RocketInfo::statistic(); }
    Value stored(const std::string& key) {
        const auto& dictionary = UserData::instance().dictionary();
        const auto found = dictionary.find(key);
        return found == dictionary.end() ? Value() : found->second;
    }
    void giveMoney(double amount) { stats().sendVar(GameStatistic::MONEY, amount); }
    std::shared_ptr<BasePart> part(const std::string& type, const std::string& id) {
        return parts().findPart(type, id);
    }

    std::shared_ptr<CountingSounds> sounds;

  private:
    struct Launch {
        explicit Launch(const TempFolder& folder) {
            auto& device = run.install(std::make_shared<platform::Device>());
            device.records = std::make_shared<platform::RecordStore>(
                std::make_shared<platform::FileRecordBackend>(folder.path()));
        }
        ~Launch() { platform::Device::current().records->flushPending(); }
        platform::Run run;
    };

    TempFolder _folder;
    std::optional<Launch> _launch;
};

}  // namespace velmorra
