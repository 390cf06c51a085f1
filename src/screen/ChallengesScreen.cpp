#include "screen/ChallengesScreen.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/display/Stage.h"
#include "screen/HelpPage.h"
#include "screen/LoadingOverlay.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {
constexpr const char* kFirstHelp = "mission2";
constexpr const char* kTabSound = "ClickTabsBtnSnd";
}  // namespace

ChallengesScreen::ChallengesScreen() {
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("ChallangesWindow"));
    if (_window) {
        addChild(_window);
    }
}

ChallengesScreen::~ChallengesScreen() = default;

void ChallengesScreen::init() {
    BasicScreen::init();
    bindChallenges();
    releaseChallenges();
}

void ChallengesScreen::onShow() {
    BasicScreen::onShow();
    bindChallenges();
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
    if (_helpMov) {
        _helpMov->play(type);
        return;
    }
    std::weak_ptr<ChallengesScreen> weak = selfAs<ChallengesScreen>();
    _helpMov = HelpPage::open(*_window, type, [weak] {
        if (auto alive = weak.lock()) {
            alive->_helpMov.reset();
        }
    });
    _helpType = type;
}

void ChallengesScreen::onChallengeClick(bool withSound) {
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
    releaseChallenges();
}

// The challenge catalogue binds its images to the window and clears the selection; the game's table
// is empty, so there is nothing to bind yet.
void ChallengesScreen::bindChallenges() {}
void ChallengesScreen::releaseChallenges() {}

}  // namespace velmorra
