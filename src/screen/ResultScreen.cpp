/*
 * Pays out a finished flight and reveals the sums on a result panel. The constructor wires the
 * buttons and calls settle(), which pays everything at once and copies the figures the panel
 * needs; from then on the panel only displays what was already paid. update() drives a step
 * machine: runStep() starts a text or a money line, type() writes the text character by character
 * and moves the state on, and count() shifts pending money from summToAdd into total. The end and
 * restart buttons appear at the last step, and both end the flight.
 */
#include "screen/ResultScreen.h"

#include <cmath>

#include "game/components/gui/RocketLink.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartsManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ScreenManager.h"
#include "screen/ResultScreenServices.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/player/Stat.h"
#include "upg_ach_game/screens/DigitCounter.h"

namespace velmorra {

namespace {
/// The panel sits this much higher in its clip than the art places it, px.
constexpr double kRaise = 30;
constexpr double kBaseBonus = 0.2;
constexpr double kBonusPerHp = 0.8;
constexpr double kHundredths = 100;
constexpr std::int32_t kFeetPerStep = 100;
constexpr std::int32_t kThousand = 1000;
constexpr std::int32_t kTicksPerMinute = 1800;
constexpr std::int32_t kTicksPerSecond = 30;
/// The total counts up in about this many calls.
constexpr std::int32_t kCountCalls = 30;
constexpr std::int32_t kFinalState = 17;
constexpr const char* kShareDescription = " Anyone beat my record? ";

std::shared_ptr<platform::TextField> textAt(const platform::MovieClip& window, std::string_view path) {
    return window.descendant<platform::TextField>(path);
}
}  // namespace

/// Binds the panel's listeners to an object that dies with the panel.
struct ResultScreen::Wiring {
    // A plain pointer is enough, since the panel's destructor takes the listeners off before the
    // panel is gone.
    ResultScreen* screen;
    void end(platform::Event&) { screen->onEnd(); }
    void restart(platform::Event&) { screen->onRestart(); }
    void share(platform::Event&) { screen->onShare(); }
    void tap(platform::Event&) { screen->onPanelTap(); }
};

ResultScreen::ResultScreen(const std::shared_ptr<platform::MovieClip>& clip, bool landed)
    : _wiring(std::make_shared<Wiring>(Wiring{this})), _clip(clip) {
    // Without a clip or its window this stays null. The flight is still settled below, and the
    // steps run through without drawing.
    window = clip ? clip->child<platform::MovieClip>("window") : nullptr;
    if (window) {
        window->setY(window->y() - kRaise);
        if (auto end = window->getChildByName("end")) {
            end->addEventListener(platform::TouchEvent::CLICK, _wiring, &Wiring::end);
            end->setVisible(false);
        }
        if (auto share = window->getChildByName("fbButton")) {
            share->addEventListener(platform::TouchEvent::CLICK, _wiring, &Wiring::share);
        }
        if (auto restart = window->getChildByName("restartBtn")) {
            restart->addEventListener(platform::TouchEvent::CLICK, _wiring, &Wiring::restart);
            restart->setVisible(false);
        }
    }
    settle(landed);
    // Set from the start, so the first update() runs the reveal through to its end in one call.
    skipCount = true;
    if (window) {
        window->addEventListener(platform::TouchEvent::CLICK, _wiring, &Wiring::tap);
    }
    ResultScreenServices::showBanner();
    ResultScreenServices::interstitial();
    ResultScreenServices::screenView("ResultScreen");
}

// The clip can outlive the panel, and its listeners lead back here through the wiring, so they are
// removed from the window and from each button that was wired.
ResultScreen::~ResultScreen() {
    if (window) {
        window->removeListenersOf(_wiring.get());
        for (const char* name : {"end", "fbButton", "restartBtn"}) {
            if (auto button = window->getChildByName(name)) {
                button->removeListenersOf(_wiring.get());
            }
        }
    }
}

// A landing is worth 20 % more, and each percent of hit points adds another 0.8 %, reduced to a
// factor with two decimals. With 0 percent left the factor is 1.2, with 100 percent it is 1.2 +
// 0.8 = 2.
double ResultScreen::modifierFor(std::int32_t hpPercent) {
    const double mod = 1 + kBaseBonus + platform::toInt32(hpPercent * kBonusPerHp) * 0.01;
    return platform::toInt32(mod * kHundredths) / kHundredths;
}

void ResultScreen::settle(bool landed) {
    if (landed) {
        // The maximum is a divisor and must be above 0. Without a landing or usable hit points,
        // _hp and _mod keep their initial values and no bonus is worked out.
        if (const auto hp = RocketLink::hitPoints(); hp && hp->maxHP > 0) {
            _hp = platform::toInt32(kHundredths * hp->hp / hp->maxHP);
            _mod = modifierFor(_hp);
        }
    }
    RocketInfo& info = RocketInfo::info();
    const auto challenge = info.challenges ? info.challenges->selectedChallange() : nullptr;
    _job = challenge != nullptr;
    // Completed before the sums below are read, so that anything this adds to the flight's
    // statistics is still paid and shown.
    if (challenge && challenge->completed) {
        challenge->complete();
    }

    GameStatistic& stats = RocketInfo::statistic();
    // The two arrays run in parallel: a new kind of income needs an entry at the same position in
    // both. The fields keep the sums without the bonus, because the panel shows those first.
    std::int32_t* fields[] = {&_moneyTime,         &_moneyHeight,  &_moneyCheckpoints,
                              &_moneyAchievements, &_moneyPickups, &_moneyMisc};
    const Stat* sources[] = {stats._moneyForTime.get(),        stats._moneyForHeight.get(),
                             stats._moneyForCheckPoints.get(), stats._moneyForAchievements.get(),
                             stats._moneyFromPickups.get(),    stats._moneyMisc.get()};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        *fields[i] = platform::toInt32(sources[i]->getValue());
        // Each sum is raised and made whole on its own, and _paid collects exactly what was sent.
        // It can differ from the bonus taken on the sum of all lines, which is why countUpToPaid()
        // exists.
        const std::int32_t raised = platform::toInt32(*fields[i] * _mod);
        stats.sendVar(GameStatistic::MONEY, raised);
        _paid += raised;
    }
    _maxHeight = platform::toInt32(stats._maxHeight->getValue());
    _flightTime = stats.realtime();
    // A flight with unlimited fuel and armour is kept off the leaderboard.
    _scoreEligible = PartsManager::instance()->getStat(PartStats::POWER_MODE, 0) == 0;
    // The flight's figures must all be copied before the reset. The save comes last, so that it
    // includes the payment and the reset.
    stats.reset();
    info.save();
}

void ResultScreen::update() {
    if (!skipCount) {
        updateInfo();
        return;
    }
    // Each round takes one off any running delay, types or counts a bit further, or runs the next
    // step, so the usual waits pass inside this loop. Once finished() holds, later calls do
    // nothing.
    while (!finished()) {
        updateInfo();
    }
}

bool ResultScreen::finished() const {
    // The last step can be reached while money is still counting up, so both conditions are
    // needed.
    return _ended && summToAdd == 0;
}

void ResultScreen::updateInfo() {
    count();
    type();
    // Only the next step waits for this delay; counting and typing above go on meanwhile.
    if (_stateDelay > 0) {
        --_stateDelay;
        return;
    }
    runStep();
}

void ResultScreen::count() {
    if (summToAdd <= 0) {
        return;
    }
    // The last portion may be smaller than a step, so it is added whole and total lands exactly on
    // the sum.
    if (summToAdd <= step) {
        total += summToAdd;
        summToAdd = 0;
        step = 0;
    } else {
        total += step;
        summToAdd -= step;
    }
    writeTotals();
}

void ResultScreen::writeTotals() {
    const auto& money = RocketInfo::statistic().upgradeResuorse;
    const std::int32_t balance = money ? platform::toInt32(money->getValue()) : 0;
    if (!window) {
        return;
    }
    if (auto text = textAt(*window, "totalTxt")) {
        text->setText("$" + _addDotToNumber(total));
    }
    if (auto text = textAt(*window, "resuorseTxt1")) {
        text->setText(std::to_string(balance));
    }
    showMoneyB(total);
    showMoneyT(balance);
}

// Writes one character, then waits _maxDelay calls before the next. The last character raises
// _state, which is the way out of the waiting states 2, 5, 11 and 13.
void ResultScreen::type() {
    if (_stringToWrite.empty() || !_targetText) {
        return;
    }
    if (_delay > 0) {
        --_delay;
        return;
    }
    _stringWritten += _stringToWrite.front();
    _stringToWrite.erase(0, 1);
    _targetText->setText(_stringWritten);
    if (_stringToWrite.empty()) {
        ++_state;
        _targetText.reset();
        _stateDelay = DELAY;
    } else {
        _delay = _maxDelay;
    }
}

// The text must not be empty when the field exists: type() returns at once on an empty string, so
// the state would never move on. Callers set _state to the waiting state first, because a missing
// field raises it right here.
void ResultScreen::startTyping(const char* field, const std::string& text) {
    _targetText = window ? textAt(*window, field) : nullptr;
    _stringToWrite = text;
    _stringWritten.clear();
    _delay = _maxDelay;
    if (!_targetText) {
        // Nothing to type into: the step moves on as if the text had been typed.
        _stringToWrite.clear();
        ++_state;
        _stateDelay = DELAY;
    }
}

void ResultScreen::writeLine(const char* line, std::int32_t amount) {
    if (auto clip = window ? window->child<platform::MovieClip>(line) : nullptr) {
        if (auto text = clip->descendant<platform::TextField>("txt.value")) {
            text->setText("+$" + _addDotToNumber(amount));
        }
        clip->play();
    }
    // Counted even when the line's clip is missing, so the total does not depend on the art. The
    // amount is the one without the bonus.
    _addSumm(amount);
}

// Runs one step of the reveal. States 1, 4 and 10 start a text and hand over to a waiting state
// that type() ends. With a bonus the path after 10 is 11, 12, 14; without one it is 13, 14, so the
// bonus step is passed over.
void ResultScreen::runStep() {
    const std::int32_t linesSum =
        _moneyTime + _moneyHeight + _moneyCheckpoints + _moneyAchievements + _moneyPickups + _moneyMisc;
    switch (_state) {
        case 1:
            ++_state;
            startTyping("timeTxt", formatTime(_flightTime));
            break;
        case 3:
            writeLine("timeMoney", _moneyTime);
            _stateDelay = DELAY + 3;
            ++_state;
            break;
        case 4: {
            // Only whole hundreds count: a height of 7450 gives 74, typed as "74ft". The score and
            // the shared message use that count times SHARE_FACTOR.
            const std::int32_t hundreds = _maxHeight / kFeetPerStep;
            sharehight = hundreds * SHARE_FACTOR;
            showMoneyH(sharehight);
            if (_scoreEligible) {
                ResultScreenServices::submitScore(sharehight);
                _scoreSubmitted = true;
            }
            ++_state;
            startTyping("heightTxt", _addDotToNumber(hundreds) + "ft");
            break;
        }
        case 6:
        case 7:
        case 8:
        case 9: {
            static constexpr const char* kLines[] = {"heightMoney", "checkpoints", "achievements",
                                                     "gathered"};
            const std::int32_t amounts[] = {_moneyHeight, _moneyCheckpoints, _moneyAchievements,
                                            _moneyPickups};
            // State 6 takes the first entry and state 9 the last, so both arrays must keep the
            // order of the states. Miscellaneous money has no line of its own and reaches the
            // total through countUpToPaid().
            writeLine(kLines[_state - 6], amounts[_state - 6]);
            _stateDelay = DELAY;
            ++_state;
            break;
        }
        case 10: {
            const bool bonus = _mod > 1;
            _state = bonus ? 11 : 13;
            startTyping("cargoTxt", std::to_string(_hp) + "%");
            _stateDelay = 5;
            if (bonus && window) {
                if (auto stamp = window->child<platform::MovieClip>("bonusAnim")) {
                    stamp->setVisible(true);
                    stamp->play();
                }
                SoundManager::instance().add("BonusStampSnd", SoundManager::SFX);
            }
            break;
        }
        case 12: {
            if (auto clip = window ? window->child<platform::MovieClip>("bonusValue") : nullptr) {
                if (auto text = clip->descendant<platform::TextField>("txt.value")) {
                    // Rounded and not cut, because 1.2 - 1 is slightly below 0.2 in binary:
                    // cutting would show 19 for a bonus of 20 percent.
                    text->setText("+" + std::to_string(std::lround((_mod - 1) * kHundredths)) + "%");
                }
                clip->play();
            }
            _stateDelay = DELAY - 2;
            // Takes the bonus on the sum of all lines; the next call then brings the pending
            // amount to what settle() really paid.
            _addSumm(platform::toInt32((_mod - 1) * linesSum));
            countUpToPaid();
            _state = 14;
            break;
        }
        case 14:
            // Without a bonus this is where money that had no line is added. After state 12 the
            // difference is already 0 and nothing changes.
            countUpToPaid();
            ++_state;
            break;
        case 15:
            _stateDelay = 45;
            ++_state;
            break;
        case 16:
            if (_job) {
                _stateDelay = 55;
            }
            ++_state;
            break;
        case kFinalState:
            // This state is not left, so showEnd() can run many times and everything in it must
            // bear repeating.
            showEnd();
            break;
        case 2:
        case 5:
        case 11:
        case 13:
            break;  // typing; its end moves the step on
        default:
            ++_state;
            break;
    }
}

void ResultScreen::showEnd() {
    _ended = true;
    if (!window) {
        return;
    }
    if (auto end = window->getChildByName("end"); end && !end->visible()) {
        end->setVisible(true);
        // With nothing earned, count() returns early and never writes the totals, so they are
        // written here, once, as the button appears.
        if (total == 0 && summToAdd == 0) {
            writeTotals();
        }
    }
    const RocketInfo& info = RocketInfo::info();
    // Restart is offered only while a challenge is selected.
    if (info.challenges && info.challenges->selectedChallange()) {
        if (auto restart = window->getChildByName("restartBtn")) {
            restart->setVisible(true);
            restart->setAlpha(1);
        }
    }
}

// Adds whatever was paid but is neither counted nor pending: with 120 paid, 70 in total and 20
// pending, 30 more are added.
void ResultScreen::countUpToPaid() {
    // The lines never count more than was paid for them, so this leaves a pending amount of 0 or more.
    const std::int64_t rest = _paid - total - summToAdd;
    if (rest != 0) {
        _addSumm(static_cast<std::int32_t>(rest));
    }
}

void ResultScreen::_addSumm(std::int32_t n) {
    summToAdd += n;
    // Worked out anew from the whole pending amount: 100 gives a step of 3, so 33 calls add 3 and
    // one more adds the last 1. The minimum of 1 matters for small sums, since 12 / 30 is 0 and
    // would never count up.
    step = std::max(summToAdd / kCountCalls, 1);
}

void ResultScreen::showMoneyH(std::int64_t n) {
    if (auto digits = window ? window->child<platform::DisplayObjectContainer>("heightTxt1") : nullptr) {
        DigitCounter::show(*digits, n);
    }
}

void ResultScreen::showMoneyB(std::int64_t n) {
    if (auto digits = window ? window->child<platform::DisplayObjectContainer>("totalTxt1") : nullptr) {
        DigitCounter::show(*digits, n);
    }
}

void ResultScreen::showMoneyT(std::int64_t n) {
    if (auto digits = window ? window->child<platform::DisplayObjectContainer>("resuorseTxt2") : nullptr) {
        DigitCounter::show(*digits, n);
    }
}

std::string ResultScreen::_addZero(std::int64_t n, std::size_t width) {
    std::string text = std::to_string(n);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

std::string ResultScreen::_addDotToNumber(std::int64_t n) {
    if (n > kThousand) {
        // The rest is padded to three digits, so 12005 becomes "12.005" and not "12.5". Only one
        // group is split off: 1234567 becomes "1234.567".
        return std::to_string(n / kThousand) + "." + _addZero(n % kThousand, 3);
    }
    return std::to_string(n);
}

std::string ResultScreen::formatTime(std::int32_t ticks) {
    // Leftover ticks are dropped: 2000 ticks are 1 minute and 200 ticks, which is 6 whole seconds,
    // so the text is "1:06".
    const std::int32_t seconds = (ticks % kTicksPerMinute) / kTicksPerSecond;
    return std::to_string(ticks / kTicksPerMinute) + ":" + (seconds < 10 ? "0" : "") +
           std::to_string(seconds);
}

void ResultScreen::onPanelTap() {
    skipCount = true;
    if (window) {
        window->removeEventListener(platform::TouchEvent::CLICK, _wiring.get(), &Wiring::tap);
    }
}

void ResultScreen::onShare() {
    ResultScreenServices::postFeed(
        "I just flew " + std::to_string(sharehight) + " kft. in Brumwel's Velmorra game. My new best record!",
        kShareDescription);
    if (auto share = window ? window->getChildByName("fbButton") : nullptr) {
        // Sharing works once per panel.
        share->removeEventListener(platform::TouchEvent::CLICK, _wiring.get(), &Wiring::share);
    }
}

void ResultScreen::onEnd() {
    ResultScreenServices::hideBanner();
    RocketInfo& info = RocketInfo::info();
    if (info.challenges) {
        // Leaving by the end button gives up the selected challenge; onRestart() keeps it, so the
        // next flight can try it again.
        info.challenges->setSelected(nullptr);
    }
    if (auto end = window ? window->getChildByName("end") : nullptr) {
        end->removeEventListener(platform::TouchEvent::CLICK, _wiring.get(), &Wiring::end);
    }
    if (_clip) {
        _clip->removeFromParent();
    }
    // Ends the flight, and this panel with it: nothing of the panel is touched after.
    ResultScreenServices::endFlight();
}

void ResultScreen::onRestart() {
    if (auto end = window ? window->getChildByName("end") : nullptr) {
        end->removeEventListener(platform::TouchEvent::CLICK, _wiring.get(), &Wiring::end);
    }
    if (_clip) {
        _clip->removeFromParent();
    }
    ResultScreenServices::endFlight();
    // The panel may be gone after endFlight(), so only code that uses no member may follow it. The
    // flight is ended before the game screen is asked for again.
    platform::ScreenManager::instance().goTo(Screens::GAME);
}

}  // namespace velmorra
