#pragma once

#include <memory>
#include <string>
#include <vector>

#include "upg_ach_game/screens/UpgradesScreenTemplate.h"

namespace platform {
class DisplayObjectContainer;
class Event;
class Sprite;
}  // namespace platform

namespace velmorra {

class Cell;
class HelpPage;

/// The shop between flights: part tabs with a grid of cells that buy, install and uninstall parts, the
/// upgrades panel, a preview of the assembled rocket, the shop's help page, the way to the settings and
/// the launch. Built once for the run; the tab last shown is shown again at the next visit.
class ShopScreen : public UpgradesScreenTemplate {
  public:
    /// Where cell i sits in the window: four to a row, rows going down, px.
    static constexpr double kCellX0 = 86.15;
    static constexpr double kCellDX = 99.05;
    static constexpr double kCellY0 = 517.0;
    static constexpr double kCellDY = 122.05;
    static constexpr int kCellsPerRow = 4;
    /// The preview stands on this line of its panel, centred on kPreviewX, px.
    static constexpr double kPreviewX = 98.0;
    static constexpr double kPreviewBaseline = 195.0;

    ShopScreen();
    ~ShopScreen() override;

    void onShow() override;
    void onHide() override;
    void onFrame(double frameSeconds) override;
    /// Refreshes the balance and the upgrades' costs after a purchase.
    void onBuy() override;

    /// What a cell reports; codes as `Cell`'s.
    void updateCallback(int code = 0);
    void showHelp(const std::string& type, bool force = false);
    /// Binds the upgrades to the window again, so that a just-opened hidden upgrade shows.
    void updateUpgrades();
    void updateStats();
    /// Hides the preview panel.
    void hideWindows();

    const std::vector<std::shared_ptr<Cell>>& shoppingList() const { return _shoppingList; }
    const std::string& lastType() const { return _lastType; }

  protected:
    void onGameClick(platform::Event& event) override;

  private:
    void onTabClick(platform::Event& event);
    void onHelpClick(platform::Event& event);
    void onPreviewClick(platform::Event& event);
    void onSettingsClick(platform::Event& event);
    void selectTab(const std::string& type);
    void showParts(const std::string& type);
    void clearCells();
    void checkSlots();
    void updateRocketImage();
    void startMusic();
    void showUpgradeTexts();
    void wireOwnButtons();
    void unwireOwnButtons();

    std::vector<std::shared_ptr<Cell>> _shoppingList;
    std::shared_ptr<platform::Sprite> _rocketImage;
    std::shared_ptr<platform::Sprite> _shopLayer;
    std::string _lastType;
    std::string _helpType;
    std::shared_ptr<HelpPage> _helpMov;
};

}  // namespace velmorra
