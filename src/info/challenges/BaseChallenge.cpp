/*
 * Carries a challenge through its lasting states and pays for its flights. The constructor reads
 * the row, load restores the saved state, and initStat hooks check to the opening statistic so
 * that reaching the threshold opens the challenge. A flight starts in startFlight, sets
 * `completed` or `failed` through the hooks, and is paid by complete, which acts on `completed`
 * alone. Money and counters go through the profile's statistics, bonuses through the parts
 * manager.
 */
#include "info/challenges/BaseChallenge.h"

#include <cmath>
#include <sstream>

#include "game/components/gui/UIComponent.h"
#include "game/components/gui/tasks/TaskList.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "info/challenges/ChallengeFlight.h"
#include "info/parts/PartsManager.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/display/MovieClip.h"
#include "support/data/UserData.h"
#include "support/data/XMLData.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Stat.h"

namespace velmorra {

namespace {
constexpr const char* kUnlockPrefix = "unl_";
constexpr std::int32_t kBuyoutPerReward = 2;

// Null while there is no player or no statistics; callers test for it and then skip their work.
Statistic* profileStats() {
    const auto player = Zylo::playerInfo();
    return player ? player->statictic.get() : nullptr;
}

void send(const char* variable, double value) {
    if (auto* stats = profileStats()) {
        stats->sendVar(variable, value);
    }
}

/// A number in its shortest decimal form: 3 as "3", 2.5 as "2.5".
std::string shortest(double value) {
    std::ostringstream out;
    // Fifteen significant digits hide binary rounding: 0.1 prints as "0.1", where 17 digits would
    // give 0.10000000000000001. From 1e15 up the stream switches to exponent form.
    out.precision(15);
    out << value;
    return out.str();
}

// Matters most for the threshold: `value < NaN` is false for every value, so check would open the
// challenge at the first report.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}
}  // namespace

BaseChallenge::BaseChallenge(const XMLData& row)
    : name(row.getParam("name", "").toText()),
      description(row.getParam("desc", "").toText()),
      bonusDescription(row.getParam("bDesc", "").toText()),
      reqMissionId(row.getParam("req", "").toText()),
      reward(row.getParam("reward", 0).toInt()),
      _id(row.name()),
      _type(row.getParam("type", "").toText()),
      _stat(row.getParam("stat", "").toText()),
      _bonus(finiteOrZero(row.getParam("bonus", 0).toNumber())),
      _typeImage(row.getParam("img", "").toText()),
      _checkStat(row.getParam("checkStat", "").toText()),
      _checkValue(finiteOrZero(row.getParam("checkValue", 0).toNumber())) {
    // Without its own price a row costs twice its reward: a reward of 500 gives a buy-out of 1000.
    // `reward` is already set by the initializer list.
    buyout = row.getParam("buyout", kBuyoutPerReward * reward).toInt();
    // With no statistic to watch, nothing could ever trigger check, so the challenge starts open.
    if (_checkStat.empty()) {
        state = STATE_OPEN;
    }
}

BaseChallenge::BaseChallenge() : state(STATE_OPEN) {}

BaseChallenge::~BaseChallenge() = default;

void BaseChallenge::setWasCompleted(bool value) {
    // One way only: false changes nothing, and a closed challenge stays closed even when its
    // flight succeeds.
    if (value && state != STATE_CLOSED) {
        state = STATE_COMPLETE;
    }
}

void BaseChallenge::submit(const std::string& event, const std::string& /*argument*/) {
    // A failure after success is ignored, so `completed` and `failed` are not both set here.
    if (event == "fail" && !completed) {
        ChallengeFlight::showListFailed();
        completed = false;
        failed = true;
    }
}

void BaseChallenge::reset() {
    completed = false;
    failed = false;
}

void BaseChallenge::startFlight(UIComponent* display) {
    // Runs before the list is built, so the flags of the last flight are cleared first, even when
    // there is no display.
    prepair();
    if (auto list = createTaskList(); list && display) {
        display->addTaskList(std::move(list));
    }
}

void BaseChallenge::sendHelp(bool force) {
    if (auto ui = ChallengeFlight::display()) {
        ui->showHelp(_type, force);
    }
}

void BaseChallenge::complete() {
    // The flag is only read here, not cleared; reset does that at the next flight's start.
    if (!completed) {
        return;
    }
    _onCompleteApprove();
}

void BaseChallenge::_onCompleteApprove() {
    send(GameStatistic::MONEY, reward);
    // An open challenge with reward 500 pays 500, one job and the bonus, then turns complete; its
    // next flight pays 500 alone. A closed one stays closed and so gets job and bonus each time.
    if (state != STATE_COMPLETE) {
        send(GameStatistic::JOBS, 1);
        _activateBonus(BonusShare::Add);
        setWasCompleted(true);
    }
}

void BaseChallenge::_activateBonus(BonusShare share) {
    // Keyed by the catalogue place. A completion adds to the share, since a closed challenge stays
    // closed and each of its completions gives the bonus again; a load sets the one share of a
    // complete challenge, so loading again never stacks it.
    const auto parts = PartsManager::instance();
    if (!parts || _stat.empty() || _bonus == 0) {
        return;
    }
    const PartsManager::Source source{PartsManager::Origin::Challenge, _order};
    if (share == BonusShare::Add) {
        parts->addStat(source, _stat, _bonus);
    } else {
        parts->setStat(source, _stat, _bonus);
    }
}

void BaseChallenge::save() {
    UserData::instance().setData(_id, state);
}

void BaseChallenge::load() {
    state = UserData::instance().getData(_id, STATE_CLOSED).toInt();
    // A missing record reads as closed, which would lock a challenge that has no opening
    // statistic.
    if (_checkStat.empty() && state == STATE_CLOSED) {
        state = STATE_OPEN;
    }
    if (wasCompleted()) {
        _activateBonus(BonusShare::Set);
    }
}

bool BaseChallenge::buy() {
    auto* stats = profileStats();
    const bool affordable = stats && stats->upgradeResuorse && stats->upgradeResuorse->getValue() >= buyout;
    // Money is tested first, so the refusal sound plays for an unaffordable challenge even if it
    // is already done; an affordable one that is done is refused silently.
    if (!affordable || countAsCompleted()) {
        if (!affordable) {
            Zylo::sounds().noMoneyBuyClick();
        }
        return false;
    }
    stats->upgradeResuorse->setValue(-buyout);
    Zylo::sounds().buyClick();
    stats->sendVar(GameStatistic::MONEY_SPENT, buyout);
    // Buying works from the closed state too. It gives no bonus, and since the state is not
    // complete, a later successful flight still earns the job and the bonus.
    state = STATE_BOUGHT;
    showTileMarks();
    return true;
}

void BaseChallenge::initStat(Statistic& statistic) {
    // Open challenges need no watching, and a statistic name the profile lacks is passed over.
    if (state == STATE_CLOSED && !_checkStat.empty() && statistic.getStatByName(_checkStat)) {
        statistic.addCallback(_checkStat, shared_from_this(), &BaseChallenge::check);
    }
}

void BaseChallenge::check(double value) {
    if (value < _checkValue) {
        return;
    }
    // The challenge may have been bought while it was watched; then its state is kept and only the
    // callback is removed.
    if (state == STATE_CLOSED) {
        state = STATE_OPEN;
        onOpen();
    }
    if (auto* stats = profileStats()) {
        stats->removeCallback(_checkStat, this, &BaseChallenge::check);
    }
    if (_callback) {
        // The callback may rebind the slot; call a copy.
        const TileAction callback = _callback;
        // The event is null here, unlike in a tile click, so a callback must not rely on it.
        callback(*this, nullptr);
    }
}

void BaseChallenge::onOpen() {
    if (const auto player = Zylo::playerInfo()) {
        if (auto* info = dynamic_cast<RocketInfo*>(player.get()); info && info->unlocks) {
            // The key is the prefix plus the id: an id of "m1" opens "unl_m1".
            info->unlocks->unlock(kUnlockPrefix + _id);
        }
    }
}

void BaseChallenge::activateOnOpenCallback(TileAction callback) {
    // Once the challenge is open the slot is left alone, so a click action stored there is not
    // overwritten.
    if (state == STATE_CLOSED) {
        _callback = std::move(callback);
    }
}

std::string BaseChallenge::getProgress() const {
    if (state != STATE_CLOSED) {
        return "Open";
    }
    const auto* stats = profileStats();
    const auto stat = stats && !_checkStat.empty() ? stats->getStatByName(_checkStat) : nullptr;
    // Cut, not rounded, so 99.7 of 100 shows as "99/100" and does not look finished while check
    // still refuses it.
    const double value = stat ? std::trunc(stat->getValue()) : 0.0;
    return "Progress: " + shortest(value) + "/" + shortest(_checkValue);
}

std::string BaseChallenge::getRequirements() const {
    const std::string value = shortest(_checkValue);
    if (_checkStat == "st_maxH") {
        return "Reach designated altitude";
    }
    if (_checkStat == "st_maxTime") {
        return "Achieve designated flight time";
    }
    if (_checkStat == "st_intoSp") {
        return "Reach Space " + value + " times";
    }
    if (_checkStat == "st_blackHole") {
        return "Fligh into the black hole " + value + " times";
    }
    if (_checkStat == "st_aceH") {
        return "Reach designated altitude without any damage";
    }
    if (_checkStat == "st_maxSp") {
        return "Achieve designated vertical speed";
    }
    // Reached for an empty or unlisted statistic.
    return "-";
}

void BaseChallenge::announceSuccess(const std::string& task) {
    ChallengeFlight::markTask(task, true, true);
    ChallengeFlight::announce(ChallengeFlight::COMPLETE_MESSAGE);
}

}  // namespace velmorra
