#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "MobileData/ServiceSettings.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
class LocalRecord;
}  // namespace platform

namespace velmorra {

/// The prompt that asks the player to rate the game in the app store. It counts launches and the
/// calendar days since the first one in the record "RateGame", and opens at start-up from the third
/// launch on until the player chooses "Rate"; "Ask Later" starts the count of launches again. The
/// record reaches the device when it is made, and later changes when the app goes to the background or
/// ends. Never put on the display.
class RateGame : public platform::Sprite {
  public:
    static constexpr const char* kRecordName = "RateGame";
    /// The game's application id in the store.
    static constexpr std::string_view APP_PNAME = ServiceSettings::kAppId;
    static constexpr int DAYS_UNTIL_PROMPT = 1;
    static constexpr int LAUNCHES_UNTIL_PROMPT = 3;
    static constexpr int kRateButton = 0;
    static constexpr int kAskLaterButton = 1;

    /// Counts this launch and decides whether the prompt is due.
    void Init();
    /// Opens the prompt when it is due and the game has not been rated.
    void ShowRate();

    int DaysCount() const { return _daysCount; }
    int launchCount() const { return _launchCount; }
    bool ReadyToRate() const { return _readyToRate; }
    bool GameRated() const { return _gameRated; }

  private:
    /// A record without a first launch's date, or with fields of the wrong kind.
    bool isFirstLaunch() const;
    void startRecord(std::int64_t now);
    void onAnswer(int button);
    void onBackground(platform::Event& event);

    /// The record "RateGame".
    std::shared_ptr<platform::LocalRecord> RateData;
    int _daysCount = 0;
    int _launchCount = 0;
    bool _readyToRate = false;
    bool _gameRated = false;
};

}  // namespace velmorra
