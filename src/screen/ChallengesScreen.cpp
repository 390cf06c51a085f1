/*
 * Fills the challenges window with tiles and connects them to the catalogue's challenges while the
 * screen shows. `init` lays out missing tiles and binds them once without handlers; `onShow` binds
 * them again with handlers, and `onHide` releases them. The catalogue is shared through
 * `RocketInfo`, so the selection lives there and not in this screen. Without a window or a
 * catalogue, the steps that need them do nothing.
 */
#include "screen/ChallengesScreen.h"

#include <algorithm>

#include "info/RocketInfo.h"
#include "info/challenges/ChallengesManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "screen/HelpPage.h"
#include "screen/LoadingOverlay.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {
constexpr const char* kFirstHelp = "mission2";
constexpr const char* kTabSound = "ClickTabsBtnSnd";
constexpr const char* kTile = "ChallangeBgImg";
/// The window's line for an empty list.
constexpr const char* kEmptyText = "emptyTxt";

/// The grid on the window's card, in scene pixels: four columns about the centre, rows from the top.
constexpr int kColumns = 4;
constexpr int kRowsAtFullSize = 4;
constexpr double kCentreX = 240;
constexpr double kFirstRowY = 160;
constexpr double kColumnStep = 104;
constexpr double kRowStep = 118;
constexpr double kTileScale = 0.92;
/// A tile under the pointer grows by this much.
constexpr double kHoverGrowth = 1.06;

const std::shared_ptr<ChallengesManager>& catalogue() {
    return RocketInfo::info().challenges;
}
}  // namespace

ChallengesScreen::ChallengesScreen() {
    // The cast gives null when the art is missing or is not a `MovieClip`, so later uses of
    // `_window` check it first.
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("ChallangesWindow"));
    if (_window) {
        addChild(_window);
    }
}

ChallengesScreen::~ChallengesScreen() = default;

void ChallengesScreen::init() {
    BasicScreen::init();
    // Tiles must be on the window before the binding, which matches them to challenges by id.
    placeTiles();
    bindChallenges(false);
    releaseChallenges();
}

void ChallengesScreen::onShow() {
    BasicScreen::onShow();
    bindChallenges(true);
    // Drops a challenge left selected in the shared catalogue before this visit.
    clearSelection();
    showHelp(kFirstHelp);
}

void ChallengesScreen::onHide() {
    BasicScreen::onHide();
    releaseChallenges();
}

void ChallengesScreen::showHelp(const std::string& type, bool force) {
    if (!_window || (HelpPage::seen(type) && !force)) {
        return;
    }
    // A page that is already open is reused, so two never lie on top of each other.
    if (_helpMov) {
        _helpMov->play(type);
        return;
    }
    // The page's callback holds the screen weakly: the screen owns the page, and a strong pointer
    // back could keep both alive for good.
    std::weak_ptr<ChallengesScreen> weak = selfAs<ChallengesScreen>();
    _helpMov = HelpPage::open(*_window, type, [weak] {
        if (auto alive = weak.lock()) {
            alive->_helpMov.reset();
        }
    });
    _helpType = type;
}

void ChallengesScreen::onClick(BaseChallenge& /*challenge*/, bool withSound) {
    if (_helpMov) {
        _helpMov->close();
    }
    if (withSound) {
        SoundManager::instance().add(kTabSound, SoundManager::SFX);
    }
}

void ChallengesScreen::onGameClick(platform::Event& event) {
    showLoadingOverlay();
    BasicScreen::onGameClick(event);
}

void ChallengesScreen::onUpgradesClick(platform::Event& event) {
    BasicScreen::onUpgradesClick(event);
    clearSelection();
    releaseChallenges();
}

void ChallengesScreen::placeTiles() {
    const auto& challenges = catalogue();
    if (!_window || !challenges) {
        return;
    }
    const auto& list = challenges->challanges();
    if (auto empty = _window->getChildByName(kEmptyText)) {
        empty->setVisible(list.empty());
    }
    // Rounds up: 17 challenges give (17 + 3) / 4 = 5 rows, and so a fit of 4 / 5 = 0.8. An empty
    // list gives 0 rows, which the `max` below keeps from dividing by zero.
    const int rows = (static_cast<int>(list.size()) + kColumns - 1) / kColumns;
    // A longer list shrinks the grid so that it still fits the card.
    const double fit = std::min(1.0, static_cast<double>(kRowsAtFullSize) / std::max(rows, 1));
    int index = 0;
    for (const auto& challenge : list) {
        // A tile already on the window keeps its place, so a repeated call adds no second one.
        // Skipping it leaves `index` alone, so the tiles laid out here follow each other without
        // holes.
        if (_window->getChildByName(challenge->id())) {
            continue;
        }
        auto tile = platform::AssetLibrary::instance().create(kTile);
        if (!tile) {
            // Every tile uses the same art, so the rest of the list is given up as well.
            return;
        }
        const int column = index % kColumns;
        const int row = index / kColumns;
        tile->setName(challenge->id());
        tile->setScale(kTileScale * fit);
        // Columns lie 1.5 and 0.5 steps either side of the centre: at full size x is 84, 188, 292
        // and 396, and the second row is at y 278. The fit shrinks the steps but keeps the centre
        // and the first row where they are.
        tile->setPosition(kCentreX + (column - (kColumns - 1) / 2.0) * kColumnStep * fit,
                          kFirstRowY + row * kRowStep * fit);
        _window->addChild(tile);
        ++index;
    }
}

void ChallengesScreen::bindChallenges(bool withHandlers) {
    const auto& challenges = catalogue();
    if (!_window || !challenges) {
        return;
    }
    if (!withHandlers) {
        challenges->activateImages(*_window);
        return;
    }
    // The click handler goes through a weak pointer, so a tap that comes after the screen is gone
    // does nothing.
    std::weak_ptr<ChallengesScreen> weak = selfAs<ChallengesScreen>();
    challenges->activateImages(
        *_window,
        [weak](BaseChallenge& challenge, platform::Event*) {
            if (auto alive = weak.lock()) {
                alive->onClick(challenge);
            }
        },
        [](BaseChallenge& challenge, platform::Event*) {
            if (const auto& tile = challenge.image()) {
                // Growth is relative to the current scale, so it also suits a shrunken grid: 0.92
                // becomes 0.9752.
                tile->setScale(tile->scaleY() * kHoverGrowth);
            }
        },
        [](BaseChallenge& challenge, platform::Event*) {
            if (const auto& tile = challenge.image()) {
                // Dividing by the same factor brings back the scale the tile had before it grew.
                tile->setScale(tile->scaleY() / kHoverGrowth);
            }
        });
}

void ChallengesScreen::releaseChallenges() {
    if (const auto& challenges = catalogue()) {
        challenges->deactivateImages();
    }
}

void ChallengesScreen::clearSelection() {
    if (const auto& challenges = catalogue()) {
        challenges->setSelected(nullptr);
    }
}

}  // namespace velmorra
