/*
 * Turns one part into a shop cell: create derives from the part's lock, bought and installed state
 * what a tap will do, and onClick carries that out. buy pays and goes on to install; install and
 * uninstall change the parts and tell the shop by report codes. Their order matters, since SLOTS
 * makes the shop rebuild the tab and destroy this very cell. Apart from hiding the cost on a
 * purchase, a cell does not redraw itself after a tap; the rebuilt grid shows the new state.
 */
#include "screen/shop/Cell.h"

#include <string>

#include "game/builders/RocketBuilder.h"
#include "info/RocketInfo.h"
#include "info/parts/BasePart.h"
#include "info/parts/PartTypes.h"
#include "info/parts/PartsManager.h"
#include "info/unlocks/UnlockKeys.h"
#include "info/unlocks/UnlockManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "settings/Tools.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Stat.h"
#include "upg_ach_game/player/Statistic.h"
#include "upg_ach_game/screens/DigitCounter.h"

namespace velmorra {

namespace {

using platform::MovieClip;
using platform::TouchEvent;

constexpr const char* kCellClip = "CellImg";
constexpr const char* kInstallSound = "InstallSnd";
constexpr const char* kMoneySpent = "money_spent";
/// A key of this form plus one character shows that character on the lock.
constexpr std::string_view kNumberedKey = "unl_pt";

bool isType(const BasePart& part, const char* type) {
    return part.type == type;
}

Statistic& statistic() {
    return *Zylo::playerInfo()->statictic;
}

double balance() {
    return statistic().upgradeResuorse->getValue();
}

}  // namespace

// A factory and not a constructor, because wire() calls shared_from_this, which needs a shared_ptr
// to own the cell already. Gives null when the clip cannot be made or the part is null, and the
// shop then skips that part.
std::shared_ptr<Cell> Cell::create(std::shared_ptr<BasePart> part, Report report, Over over, Out out,
                                   Over lockedOver, Out lockedOut) {
    auto cell = std::make_shared<Cell>();
    cell->_bg = std::dynamic_pointer_cast<MovieClip>(platform::AssetLibrary::instance().create(kCellClip));
    if (!cell->_bg || !part) {
        return nullptr;
    }
    cell->_item = std::move(part);
    const bool open = cell->_item->unlockKey.empty() || cell->_item->isOpen();
    // A locked cell gets no report callback, so report() does nothing for it; its pointer
    // callbacks are the locked ones, set in setUp.
    if (open) {
        cell->_callback = std::move(report);
        cell->_callbackOver = std::move(over);
        cell->_callbackOut = std::move(out);
    }
    cell->setUp(open, std::move(lockedOver), std::move(lockedOut));
    cell->wire();
    return cell;
}

Cell::~Cell() = default;

void Cell::setUp(bool open, Over lockedOver, Out lockedOut) {
    auto closed = _bg->getChildByName("closed");
    auto hidden = _bg->getChildByName("hidden");
    auto cost = _bg->getChildByName("cost");
    if (open) {
        if (closed) {
            closed->setVisible(false);
        }
        if (hidden) {
            hidden->setVisible(false);
        }
    } else {
        if (cost) {
            cost->setVisible(false);
        }
        const std::string& key = _item->unlockKey;
        // The key must be the prefix plus exactly one character: "unl_pt3" writes "3" on the
        // closed overlay and hides the other, while "unl_pt12" is one too long and changes
        // neither.
        if (key.size() == kNumberedKey.size() + 1 && key.starts_with(kNumberedKey)) {
            if (auto number =
                    closed ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(closed) : nullptr) {
                if (auto text = number->child<platform::TextField>("numTxt")) {
                    text->setText(key.substr(kNumberedKey.size()));
                }
            }
            if (hidden) {
                hidden->setVisible(false);
            }
        }
        _callbackOver = std::move(lockedOver);
        _callbackOut = std::move(lockedOut);
    }
    insertImage();
    auto installed = _bg->child<MovieClip>("installed");
    if (installed) {
        installed->gotoAndStop(std::string_view("is_off"));
        installed->setMouseEnabled(false);
    }
    // A bought part shows no price. If it is locked it can still show as installed, but a tap does
    // nothing.
    if (_item->bought) {
        if (cost) {
            cost->setVisible(false);
        }
        if (PartsManager::instance()->isInstalled(*_item)) {
            if (installed) {
                installed->gotoAndStop(std::string_view("is_on"));
            }
            _action = open ? Action::Uninstall : Action::None;
        } else {
            _action = open ? Action::Install : Action::None;
        }
    } else if (open) {
        _action = Action::Buy;
        showMoneyCe(_item->price());
    }
}

// The picture is transparent: what the player sees of the part is the tab's art below the grid. It
// still widens the area that takes the cell's taps.
void Cell::insertImage() {
    auto image = _item->createShopImage();
    if (!image) {
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(image)) {
        clip->gotoAndStop(1);
        RocketBuilder::_removePoints(*clip);
        for (const char* side : {"left", "right"}) {
            if (auto half = clip->child<MovieClip>(side)) {
                half->gotoAndStop(1);
                RocketBuilder::_removePoints(*half);
            }
        }
    }
    image->setAlpha(0.0);
    image->setMouseEnabled(false);
    _bg->addChildAt(image, 1);
    Tools::adjustImage(*image, kImageBox, kImageBox);
}

void Cell::wire() {
    auto self = shared_from_this();
    _bg->addEventListener(TouchEvent::CLICK, self, &Cell::onClick);
    _bg->addEventListener(TouchEvent::ROLL_OVER, self, &Cell::onOver);
    _bg->addEventListener(TouchEvent::ROLL_OUT, self, &Cell::onOut);
}

void Cell::showMoneyCe(std::int32_t price) {
    auto cost = _bg->child<platform::DisplayObjectContainer>("cost");
    auto digits = cost ? cost->child<platform::DisplayObjectContainer>("moneyC") : nullptr;
    if (!digits) {
        return;
    }
    DigitCounter::show(*digits, price, kPriceDigits);
}

// _bg is kept, so x() and y() still work. Clearing the rest makes late events harmless: onClick
// finds None, onOver and onOut find empty callbacks.
void Cell::destroy() {
    if (_bg) {
        _bg->removeListenersOf(this);
        _bg->removeFromParent();
    }
    _callback = nullptr;
    _callbackOver = nullptr;
    _callbackOut = nullptr;
    _item.reset();
    _action = Action::None;
}

double Cell::x() const {
    return _bg->x();
}
double Cell::y() const {
    return _bg->y();
}
void Cell::setX(double x) {
    _bg->setX(x);
}
void Cell::setY(double y) {
    _bg->setY(y);
}

void Cell::onClick(platform::Event&) {
    // A SLOTS report during the action drops the shop's pointer to this cell; without this one the
    // object could be gone while its method still runs.
    auto keepAlive = shared_from_this();
    switch (_action) {
        case Action::Buy:
            buy();
            break;
        case Action::Install:
            install();
            break;
        case Action::Uninstall:
            uninstall();
            break;
        case Action::None:
            break;
    }
}

void Cell::onOver(platform::Event&) {
    if (_callbackOver && _item) {
        _callbackOver(*_item, _bg->x(), _bg->y());
    }
}

void Cell::onOut(platform::Event&) {
    if (_callbackOut) {
        _callbackOut();
    }
}

// The report that rebuilds the tab destroys this cell, and with it `_callback`, while the handler
// runs; the call therefore goes through a copy.
void Cell::report(int code) const {
    if (const Report callback = _callback) {
        callback(code);
    }
}

void Cell::buy() {
    const std::int32_t price = _item->price();
    // A balance equal to the price is enough: 500 buys a part for 500, 499 does not. Returning
    // here leaves unlocks, statistics and the part untouched.
    if (balance() < price) {
        Zylo::sounds().noMoneyBuyClick();
        return;
    }
    const bool misc = isType(*_item, PartTypes::MISC);
    if (misc) {
        // The unlock comes before UPGR, so that the shop binds the upgrades again with this one
        // already open.
        RocketInfo::info().unlocks->unlock(UnlockKeys::UP_SLOTS);
        report(UPGR);
    }
    if (isType(*_item, PartTypes::BOOSTERS)) {
        RocketInfo::info().unlocks->unlock(UnlockKeys::UP_BOOST);
        report(UPGR);
    }
    if (misc || isType(*_item, PartTypes::HEAD)) {
        report(SLOTS_CHECK);
    }
    Zylo::sounds().buyClick();
    if (auto cost = _bg->getChildByName("cost")) {
        cost->setVisible(false);
    }
    statistic().upgradeResuorse->setValue(-price);
    statistic().sendVar(kMoneySpent, price);
    statistic().sendVar(_item->type, 1);
    // Must be set before install(), whose rebuild makes a new cell that reads it to offer Install
    // or Uninstall in place of Buy. It stays set when a device finds no slot, so the part is paid
    // for once and can be installed later.
    _item->bought = true;
    report(MONEY);
    // Set before install(), because the rebuild resets it to None; set afterwards, it would give a
    // destroyed cell an action again.
    _action = Action::Install;
    install();
}

// One radar and one head engine at a time: a new one takes the old one's place.
void Cell::install() {
    PartsManager& parts = *PartsManager::instance();
    for (const char* device : {"radar", "h_engine"}) {
        // The old device comes off before the new one goes on, so the two are not installed
        // together.
        if (_item->imageSub.find(device) != std::string::npos) {
            parts.uninstallMiscByName(device);
        }
    }
    const bool installed = parts.install(_item);
    const bool misc = isType(*_item, PartTypes::MISC);
    if (misc && !installed) {
        Zylo::sounds().noMoneyBuyClick();
        report(NO_SLOTS);
    } else {
        SoundManager::instance().add(kInstallSound, SoundManager::SFX);
        report(misc ? DEVICE : ROCKET);
    }
    if (misc || isType(*_item, PartTypes::HEAD)) {
        // Has to come before SLOTS: the check may take devices off, and the rebuilt cells must
        // show that.
        report(SLOTS_CHECK);
    }
    report(STATS);
    // Last, because the shop destroys this cell in answer; _item and _callback are empty
    // afterwards and a further report would reach no one.
    report(SLOTS);
}

void Cell::uninstall() {
    PartsManager::instance()->uninstall(_item);
    // The type is read while _item is still set; after the SLOTS report it is gone.
    report(isType(*_item, PartTypes::MISC) ? DEVICE : ROCKET);
    report(STATS);
    report(SLOTS);
}

}  // namespace velmorra
