#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
class Event;
class MovieClip;
class TextField;
}  // namespace platform

namespace velmorra {

/// The result panel of a flight. Made once the result clip has played in; its construction settles the
/// flight (landing bonus, payment of the six money amounts, statistics reset, profile save), then each
/// `update` fills the panel line by line: typed texts, money lines, a counted total and the bonus stamp,
/// up to the end button. It starts in skip mode, so the first update fills it all at once.
///
/// Held by the flight's result component; the end and restart buttons end the flight, and with it the
/// panel, as their last step.
class ResultScreen {
  public:
    /// Step waits, in calls of the step routine.
    static constexpr std::int32_t DELAY = 3;
    /// The share value counts this many points per hundred feet.
    static constexpr std::int32_t SHARE_FACTOR = 34;

    ResultScreen(const std::shared_ptr<platform::MovieClip>& clip, bool landed);
    ~ResultScreen();
    ResultScreen(const ResultScreen&) = delete;
    ResultScreen& operator=(const ResultScreen&) = delete;

    /// Once per tick.
    void update();
    /// One call of the step routine: counting, typing and at most one step.
    void updateInfo();

    void showMoneyH(std::int64_t n);
    void showMoneyB(std::int64_t n);
    void showMoneyT(std::int64_t n);
    void _addSumm(std::int32_t n);

    /// 1234567 gives "1234.567", 1001 "1.001", 1000 "1000".
    static std::string _addDotToNumber(std::int64_t n);
    static std::string _addZero(std::int64_t n, std::size_t width);
    /// m:ss of a tick count.
    static std::string formatTime(std::int32_t ticks);
    /// The landing bonus modifier for the hit points left, in whole percent.
    static double modifierFor(std::int32_t hpPercent);

    double modifier() const { return _mod; }
    std::int32_t hpPercent() const { return _hp; }
    /// What the flight added to the balance.
    std::int64_t paid() const { return _paid; }
    std::int32_t counted() const { return total; }
    bool scoreSubmitted() const { return _scoreSubmitted; }
    bool finished() const;

    std::shared_ptr<platform::MovieClip> window;
    std::int32_t total = 0;
    std::int32_t summToAdd = 0;
    std::int32_t step = 0;
    bool skipCount = false;
    std::int32_t sharehight = 0;

  private:
    struct Wiring;

    void settle(bool landed);
    void count();
    void type();
    void runStep();
    void startTyping(const char* field, const std::string& text);
    void writeLine(const char* line, std::int32_t amount);
    void writeTotals();
    /// Makes the pending amount whatever takes the total to exactly what was paid.
    void countUpToPaid();
    void showEnd();

    void onEnd();
    void onRestart();
    void onShare();
    void onPanelTap();

    std::shared_ptr<Wiring> _wiring;
    std::shared_ptr<platform::MovieClip> _clip;
    std::int32_t _state = 0;
    std::string _stringToWrite;
    std::string _stringWritten;
    std::shared_ptr<platform::TextField> _targetText;
    std::int32_t _delay = 0;
    std::int32_t _maxDelay = 2;
    std::int32_t _stateDelay = 0;
    std::int32_t _moneyTime = 0, _moneyHeight = 0, _moneyCheckpoints = 0, _moneyAchievements = 0,
                 _moneyPickups = 0, _moneyMisc = 0;
    std::int32_t _flightTime = 0;
    std::int32_t _maxHeight = 0;
    std::int32_t _hp = 0;
    double _mod = 1;
    bool _job = false;
    bool _scoreEligible = true;
    bool _scoreSubmitted = false;
    bool _ended = false;
    std::int64_t _paid = 0;
};

}  // namespace velmorra
