/*
 * Runs one purchasable upgrade: its level, its clip and buy button, and its payment from the
 * shared balance. A click leads to purchase(), which checks the cost, climbs a level, pays, and
 * then tells the subclass and the callback. Listeners are added with shared_from_this(), so a
 * shared_ptr must own the object before activate().
 */
#include "upg_ach_game/player/Upgrade.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"
#include "support/data/UserData.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Statistic.h"
#include "upg_ach_game/player/StoredValues.h"

namespace velmorra {

namespace {
constexpr const char* kBuyButton = "buyBtn";
}

Upgrade::Upgrade(std::string id) : _name(std::move(id)) {}

Upgrade::~Upgrade() = default;

void Upgrade::activate(platform::DisplayObjectContainer& container, Callback callback) {
    auto clip = _image.lock();
    if (!clip) {
        clip = container.child<platform::MovieClip>(_name);
        _image = clip;
    }
    // Stored even when no clip is found, since purchase() can also be called directly.
    _callback = std::move(callback);
    if (!clip) {
        return;
    }
    clip->gotoAndStop(_curLevel + 1);
    if (const auto button = clip->getChildByName(kBuyButton)) {
        button->addEventListener(platform::TouchEvent::CLICK, shared_from_this(), &Upgrade::onClickLevelUp);
    }
}

void Upgrade::deactivate() {
    if (const auto clip = _image.lock()) {
        if (const auto button = clip->getChildByName(kBuyButton)) {
            button->removeEventListener(platform::TouchEvent::CLICK, this, &Upgrade::onClickLevelUp);
        }
    }
    // Unlinking the clip makes the next activate() search its container afresh.
    _image.reset();
    _callback = nullptr;
}

// With levels {0, 100, 250}, level 0 costs 100 and level 2 gives 0. As 0 means the top, no later
// threshold may be 0.
std::int32_t Upgrade::upgradeCost() const {
    const auto next = static_cast<std::size_t>(_curLevel) + 1;
    return next < _levels.size() ? _levels[next] : 0;
}

void Upgrade::onClickLevelUp(platform::Event& /*event*/) {
    purchase();
}

bool Upgrade::purchase() {
    const std::int32_t cost = upgradeCost();
    if (cost == 0) {
        return false;
    }
    Statistic& statistic = *Zylo::playerInfo()->statictic;
    // Written as a negated >= so that a NaN balance is refused too.
    if (!(statistic.upgradeResuorse->getValue() >= cost)) {
        Zylo::sounds().noMoneyBuyClick();
        return false;
    }
    levelUp();
    // The cost was read before levelUp(), which moves upgradeCost() on to the next threshold.
    // Watchers of the balance already see the new level.
    statistic.upgradeResuorse->setValue(-cost);
    onLevelUp();
    if (_callback) {
        // The copy keeps the function alive if it calls deactivate(), which empties `_callback`.
        Callback call = _callback;
        call();
    }
    Zylo::sounds().buyClick();
    return true;
}

void Upgrade::save() {
    UserData::instance().setData(_name, _curLevel);
}

void Upgrade::load() {
    // With a levelCount() of 3, a stored 7 loads as 2 and -4 as 0. The lower bound also keeps a
    // negative value from being taken as a climb.
    levelUp(std::clamp(stored::integer(_name, 0), 0, levelCount() - 1));
}

void Upgrade::levelUp(std::int32_t level) {
    if (level >= 0) {
        _curLevel = level;
        setValues();
    } else {
        // There is no upper check here; purchase() stops at the top through the zero cost.
        ++_curLevel;
        updateValues();
    }
    if (const auto clip = _image.lock()) {
        clip->gotoAndStop(_curLevel + 1);
    }
}

}  // namespace velmorra
