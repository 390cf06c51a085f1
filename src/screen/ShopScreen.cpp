/*
 * Runs the shop on reports: a tab click fills the grid with cells for one part type, a cell
 * changes the parts or the balance and reports a code, and updateCallback refreshes what that code
 * concerns. The callbacks given to cells, upgrades and the help page hold the screen weakly, so
 * they leave it alone once it is gone. onShow attaches the listeners and rebuilds the grid; onHide
 * takes the screen's own listeners off again but leaves the cells where they are.
 */
#include "screen/ShopScreen.h"

#include <cmath>

#include "game/builders/RocketBuilder.h"
#include "info/parts/PartStats.h"
#include "info/parts/PartTypes.h"
#include "info/parts/PartsManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/entity/ScreenManager.h"
#include "screen/HelpPage.h"
#include "screen/LoadingOverlay.h"
#include "screen/MenuState.h"
#include "screen/shop/Cell.h"
#include "screen/shop/ShopTabArt.h"
#include "support/engine/SoundHandler.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Upgrade.h"
#include "upg_ach_game/player/UpgradeManager.h"

namespace velmorra {

namespace {

using platform::MovieClip;
using platform::TouchEvent;

// Each string is at once a part type, the name of a tab button and, with "BtnOn" added, the name
// of its highlight. onTabClick relies on this when it takes a button's name for a type.
constexpr const char* kTabs[] = {PartTypes::HEAD,    PartTypes::BODY,     PartTypes::FINS,
                                 PartTypes::ENGINES, PartTypes::BOOSTERS, PartTypes::MISC};
constexpr const char* kTabSound = "ClickTabsBtnSnd";
constexpr const char* kMusicName = "shop";
constexpr const char* kMusic = "MenuMusic";
constexpr const char* kShopHelp = "shop";
constexpr const char* kSettingsScreen = "settings";
constexpr const char* kRocketName = "rocket";

void setText(const platform::DisplayObjectContainer& holder, const char* name, const std::string& text) {
    if (auto field = holder.child<platform::TextField>(name)) {
        field->setText(text);
    }
}

/// The tab art's frame for a type; 0 for the tabs that leave it as it is.
int tabArtFrame(const std::string& type) {
    if (type == PartTypes::HEAD) {
        return 1;
    }
    if (type == PartTypes::BODY) {
        return 2;
    }
    if (type == PartTypes::ENGINES) {
        return 3;
    }
    if (type == PartTypes::BOOSTERS) {
        return 4;
    }
    return 0;
}

}  // namespace

// Both sprites are made before the window is tested, since updateRocketImage and showParts use
// them without a check.
ShopScreen::ShopScreen() {
    provideMenuState();
    _rocketImage = std::make_shared<platform::Sprite>();
    _shopLayer = std::make_shared<platform::Sprite>();
    if (!_window) {
        return;
    }
    auto& library = platform::AssetLibrary::instance();
    // Later children are drawn on top: background, rocket, then stats. updateStats finds the stats
    // clip by the name given here.
    if (auto panel = windowChild<platform::DisplayObjectContainer>("rocketWindow")) {
        if (auto bg = library.create("ShopRocketBgImg")) {
            panel->addChild(bg);
        }
        panel->addChild(_rocketImage);
        if (auto stats = library.create("RocketStatsImg")) {
            stats->setName("stats");
            panel->addChild(stats);
        }
    }
    _window->addChild(_shopLayer);
}

ShopScreen::~ShopScreen() = default;

void ShopScreen::onShow() {
    UpgradesScreenTemplate::onShow();
    showUpgradeTexts();
    auto self = selfAs<ShopScreen>();
    for (const char* tab : kTabs) {
        if (auto button = windowChild(tab)) {
            button->addEventListener(TouchEvent::CLICK, self, &ShopScreen::onTabClick);
        }
        // All highlights go dark first, because selectTab lights one and puts out none.
        if (auto highlight = windowChild(std::string(tab) + "BtnOn")) {
            highlight->setVisible(false);
        }
    }
    if (auto help = windowChild("helpBtn")) {
        help->addEventListener(TouchEvent::CLICK, self, &ShopScreen::onHelpClick);
    }
    // On the first visit _lastType is empty and the head tab opens. Later visits build the last
    // tab anew, so its cells match the present parts and unlocks.
    selectTab(_lastType.empty() ? std::string(PartTypes::HEAD) : _lastType);
    // The shop shows no description panel, so the upgrades' pointer handlers are left empty.
    Zylo::playerInfo()->upgrades->activateOverOut();
    hideWindows();
    for (const char* name : {"rocketBtn", "statsBtn"}) {
        if (auto button = windowChild(name)) {
            button->addEventListener(TouchEvent::CLICK, self, &ShopScreen::onPreviewClick);
        }
    }
    if (auto panel = windowChild("rocketWindow")) {
        panel->setVisible(true);
    }
    updateRocketImage();
    updateStats();
    if (auto settings = windowChild("settingsBtn")) {
        settings->addEventListener(TouchEvent::CLICK, self, &ShopScreen::onSettingsClick);
    }
    startMusic();
}

// The mixer forgets named sounds when it is cleared (after a flight or the main menu), so the music
// starts anew then, and simply plays on when the player comes back from the settings.
void ShopScreen::startMusic() {
    SoundManager& sounds = SoundManager::instance();
    if (auto music = sounds.getSoundByName(kMusicName)) {
        music->play();
    } else {
        sounds.addWithName(kMusicName, kMusic, SoundManager::MUSIC, 0, SoundManager::kForever);
    }
}

// The removals must match what onShow added. The cells keep their own listeners until the next
// showParts replaces them.
void ShopScreen::onHide() {
    Zylo::playerInfo()->upgrades->deactivateOverOut();
    UpgradesScreenTemplate::onHide();
    for (const char* tab : kTabs) {
        if (auto button = windowChild(tab)) {
            button->removeEventListener(TouchEvent::CLICK, this, &ShopScreen::onTabClick);
        }
    }
    if (auto help = windowChild("helpBtn")) {
        help->removeEventListener(TouchEvent::CLICK, this, &ShopScreen::onHelpClick);
    }
    for (const char* name : {"rocketBtn", "statsBtn"}) {
        if (auto button = windowChild(name)) {
            button->removeEventListener(TouchEvent::CLICK, this, &ShopScreen::onPreviewClick);
        }
    }
    if (auto settings = windowChild("settingsBtn")) {
        settings->removeEventListener(TouchEvent::CLICK, this, &ShopScreen::onSettingsClick);
    }
}

void ShopScreen::onFrame(double frameSeconds) {
    UpgradesScreenTemplate::onFrame(frameSeconds);
    updateStats();
}

void ShopScreen::onTabClick(platform::Event& event) {
    SoundManager::instance().add(kTabSound, SoundManager::SFX);
    // The current target is the tab that holds the listener, not some inner child that was tapped,
    // so its name is a part type.
    auto* tab = event.currentTargetAs<platform::DisplayObject>();
    if (tab != nullptr) {
        for (const char* other : kTabs) {
            if (auto highlight = windowChild(std::string(other) + "BtnOn")) {
                highlight->setVisible(false);
            }
        }
        selectTab(tab->name());
    }
}

void ShopScreen::selectTab(const std::string& type) {
    if (auto highlight = windowChild(type + "BtnOn")) {
        highlight->setVisible(true);
    }
    auto art = windowChild<MovieClip>("hbeb");
    // Fins and misc get frame 0, and the art keeps the frame and filling of the tab before. For
    // the others the frame is set first, so that fill works on the art of this type.
    if (const int frame = tabArtFrame(type); art && frame > 0) {
        art->gotoAndStop(frame);
        ShopTabArt::fill(*art, type);
    }
    if (auto panel = windowChild<platform::DisplayObjectContainer>(type + "BtnOn")) {
        ShopTabArt::fillPanel(*panel, type);
    }
    showParts(type);
}

// Dropping the pointers would not be enough: destroy() takes the clip off the layer and the
// listeners off the clip. The cell whose report led here is destroyed too, and keeps itself alive
// until its click handler ends.
void ShopScreen::clearCells() {
    for (auto it = _shoppingList.rbegin(); it != _shoppingList.rend(); ++it) {
        (*it)->destroy();
    }
    _shoppingList.clear();
}

void ShopScreen::showParts(const std::string& type) {
    // The argument can be _lastType itself, when a cell reports SLOTS; assigning a string to
    // itself leaves it whole.
    _lastType = type;
    clearCells();
    // The screen owns the cells, so a strong pointer in their callback would form a cycle and
    // neither side would be freed.
    std::weak_ptr<ShopScreen> weak = selfAs<ShopScreen>();
    auto report = [weak](int code) {
        if (auto alive = weak.lock()) {
            alive->updateCallback(code);
        }
    };
    const auto& parts = PartsManager::instance()->getPartsList(type);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto cell = Cell::create(parts[i], report);
        if (!cell) {
            continue;
        }
        // Part 5, counted from 0, gets column 5 % 4 = 1 and row 5 / 4 = 1, so x = 86.15 + 99.05 =
        // 185.2 and y = 517 + 122.05 = 639.05. A part whose cell could not be made leaves its
        // place empty, as i counts on.
        const auto column = static_cast<double>(i % kCellsPerRow);
        const auto row = static_cast<double>(i / kCellsPerRow);
        cell->setX(kCellX0 + kCellDX * column);
        cell->setY(kCellY0 + kCellDY * row);
        _shoppingList.push_back(cell);
        _shopLayer->addChild(cell->bg());
        if (auto installed = cell->bg()->getChildByName("installed")) {
            installed->setAlpha(1.0);
        }
        for (const char* overlay : {"closed", "hidden"}) {
            // Alpha and not visibility, so the choice of overlay made in Cell::setUp stays as it
            // is while neither is seen.
            if (auto lock = cell->bg()->getChildByName(overlay)) {
                lock->setAlpha(0.0);
            }
        }
    }
}

// Codes without a case, such as DEVICE and NO_SLOTS, change nothing here. Handling SLOTS destroys
// the cell that reported it, so a cell must send that code last.
void ShopScreen::updateCallback(int code) {
    switch (code) {
        case Cell::MONEY:
            onBuy();
            break;
        case Cell::SLOTS:
            showParts(_lastType);
            break;
        case Cell::ROCKET:
            updateRocketImage();
            break;
        case Cell::STATS:
            updateStats();
            break;
        case Cell::UPGR:
            updateUpgrades();
            break;
        case Cell::SLOTS_CHECK:
            checkSlots();
            break;
        default:
            break;
    }
}

// Too many devices for the head's slots: all of them come off, not only the excess.
void ShopScreen::checkSlots() {
    PartsManager& parts = *PartsManager::instance();
    // Using exactly the maximum is allowed: 3 of 3 stays, 3 of 2 takes the devices off.
    if (parts.getStat(PartStats::SLOTS) > parts.getStat(PartStats::MAX_SLOTS)) {
        parts.uninstallAllMisc();
    }
}

void ShopScreen::onBuy() {
    UpgradesScreenTemplate::onBuy();
    showUpgradeTexts();
}

// The upgrade rows take their names and next costs from the table, on the row and on its cover.
void ShopScreen::showUpgradeTexts() {
    if (!_window) {
        return;
    }
    for (const auto& upgrade : Zylo::playerInfo()->upgrades->list()) {
        for (const std::string& name : {upgrade->id(), upgrade->id() + "_h"}) {
            if (auto row = windowChild<platform::DisplayObjectContainer>(name)) {
                setText(*row, "nameTxt", upgrade->name);
            }
        }
        auto row = windowChild<platform::DisplayObjectContainer>(upgrade->id());
        auto buy = row ? row->child<platform::SimpleButton>("buyBtn") : nullptr;
        if (!buy) {
            continue;
        }
        const std::string cost = "$" + std::to_string(upgrade->upgradeCost());
        // The up and down looks are separate objects; with just one written, a pressed button
        // would show another cost.
        for (const auto& look : {buy->upState(), buy->downState()}) {
            if (auto face = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(look)) {
                setText(*face, "costTxt", cost);
            }
        }
    }
}

void ShopScreen::updateUpgrades() {
    auto& upgrades = *Zylo::playerInfo()->upgrades;
    // The old binding goes before the new one is made, so that the upgrades are not bound to the
    // window twice.
    upgrades.deactivate();
    std::weak_ptr<ShopScreen> weak = selfAs<ShopScreen>();
    upgrades.activate(*_window, [weak] {
        if (auto alive = weak.lock()) {
            alive->updateCallback();
        }
    });
}

void ShopScreen::updateRocketImage() {
    // Finds the last preview by the name set below; without this the rockets would pile up in the
    // panel.
    _rocketImage->removeChildByName(kRocketName);
    auto rocket = RocketBuilder::createRocketImage();
    rocket->setName(kRocketName);
    const platform::Rect bounds = rocket->getBounds(*rocket);
    // Vertically this sets the rocket's lower edge on the baseline: with bounds.y = -100 and
    // height 120, y is 195 + 100 - 120 = 175, and the edge lies at 175 - 100 + 120 = 195.
    rocket->setPosition(kPreviewX + bounds.width / 2 + bounds.x, kPreviewBaseline - bounds.y - bounds.height);
    _rocketImage->addChild(rocket);
}

// The panel's numbers are kept current but the panel itself stays hidden.
void ShopScreen::updateStats() {
    auto panel = windowChild<platform::DisplayObjectContainer>("rocketWindow");
    auto stats = panel ? panel->child<platform::DisplayObjectContainer>("stats") : nullptr;
    if (!stats) {
        return;
    }
    stats->setVisible(false);
    const PartsManager& parts = *PartsManager::instance();
    const struct {
        const char* field;
        double value;
    } rows[] = {{"slots", parts.getStatValue(PartStats::SLOTS)},
                {"max_slots", parts.getStatValue(PartStats::MAX_SLOTS)},
                {"weight", parts.getStatValue(PartStats::WEIGHT)}};
    for (const auto& row : rows) {
        setText(*stats, row.field, std::to_string(platform::toInt32(row.value)));
    }
    if (auto info = windowChild<platform::DisplayObjectContainer>("rocketInfo")) {
        setText(*info, "hpTxt",
                "HULL " + std::to_string(platform::toInt32(parts.getStatValue(PartStats::HP))));
        setText(*info, "fuelTxt", "FUEL " + std::to_string(platform::toInt32(parts.getStatValue("fuel"))));
        setText(*info, "slotsTxt",
                "DEVICES " + std::to_string(platform::toInt32(parts.getStatValue(PartStats::SLOTS))) + " / " +
                    std::to_string(platform::toInt32(parts.getStatValue(PartStats::MAX_SLOTS))));
    }
}

void ShopScreen::hideWindows() {
    if (auto panel = windowChild("rocketWindow")) {
        panel->setVisible(false);
    }
}

void ShopScreen::onPreviewClick(platform::Event&) {
    SoundManager::instance().add(kTabSound, SoundManager::SFX);
    hideWindows();
    if (auto panel = windowChild("rocketWindow")) {
        panel->setVisible(true);
    }
}

void ShopScreen::onHelpClick(platform::Event&) {
    showHelp(kShopHelp, true);
}

// A page already seen is skipped unless forced, as the help button does. If a page is still held,
// it is switched to the new type instead of opening a second one.
void ShopScreen::showHelp(const std::string& type, bool force) {
    if (!_window || (HelpPage::seen(type) && !force)) {
        return;
    }
    _helpType = type;
    if (_helpMov) {
        _helpMov->play(type);
        return;
    }
    std::weak_ptr<ShopScreen> weak = selfAs<ShopScreen>();
    _helpMov = HelpPage::open(*_window, type, [weak] {
        SoundManager::instance().play();
        // Letting go of the page here is what makes the next showHelp open a new one instead of
        // playing on the closed one.
        if (auto alive = weak.lock()) {
            alive->_helpMov.reset();
        }
    });
}

void ShopScreen::onGameClick(platform::Event& event) {
    showLoadingOverlay();
    UpgradesScreenTemplate::onGameClick(event);
}

void ShopScreen::onSettingsClick(platform::Event&) {
    Zylo::sounds().buttonClick();
    platform::ScreenManager::instance().goTo(kSettingsScreen);
}

}  // namespace velmorra
