/*
 * Carries the application's root clip from its creation to the hand-over to the game. `launch`
 * puts the root on the stage before it calls `start`, because the set-up and the key listener find
 * the stage through `stage()`. After that the timeline is in control: `frameEntered` decides what
 * each frame leads to, and `mainStart` adds the game. The music and sound buttons hold no state of
 * their own; a click changes the sound manager and the button is then redrawn from it.
 */
#include "Preloader.h"

#include "Main.h"
#include "MobileData/CloseGame.h"
#include "MobileVars.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/Device.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {

constexpr const char* kPreloaderSymbol = "PreloaderMov";
constexpr const char* kRootSymbol = "Preloader";

constexpr const char* kPhoneArchitecture = "ARM";

constexpr int kPlayingFrame = 1;
constexpr int kMutedFrame = 2;

// A null button is skipped, so callers can pass on a child lookup that found nothing. A muted
// category shows frame 2, any other frame 1.
void setMuteFrame(const std::shared_ptr<platform::MovieClip>& button, std::int32_t category) {
    if (button) {
        button->gotoAndStop(SoundManager::instance().isMuted(category) ? kMutedFrame : kPlayingFrame);
    }
}

}  // namespace

Preloader::Preloader(std::shared_ptr<const platform::ClipDefinition> definition,
                     platform::SymbolFactory symbols)
    : MovieClip(std::move(definition), std::move(symbols)) {
    stop();
}

Preloader::~Preloader() = default;

std::shared_ptr<Preloader> Preloader::launch(platform::Stage& stage) {
    // The cast gives null when the symbol is missing or is not built as this class; the stage is
    // then left untouched.
    auto root = std::dynamic_pointer_cast<Preloader>(platform::AssetLibrary::instance().create(kRootSymbol));
    if (!root) {
        return nullptr;
    }
    stage.addChild(root);
    root->start();
    return root;
}

void Preloader::start() {
    gotoAndStop(kIntroFrame);
    setUpStage();
    if (platform::Stage* onStage = stage()) {
        onStage->addEventListener(platform::KeyboardEvent::KEY_DOWN,
                                  std::static_pointer_cast<Preloader>(shared_from_this()), &Preloader::onKey);
    }
    // On any other architecture `_closeWin` stays null, which is why `onKey` and `mainStart` test
    // it before use.
    if (platform::Device::current().info.cpuArchitecture == kPhoneArchitecture) {
        _closeWin = std::make_shared<CloseGame>();
        MobileVars::init();
    }

    _preloader = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create(kPreloaderSymbol));
    // Without the clip the root still works: keys and phone services are already set up, and the
    // timeline can still hand over.
    if (!_preloader) {
        return;
    }
    // Needs a shared pointer that already owns this object, so this wiring could not be done in
    // the constructor.
    auto self = std::static_pointer_cast<Preloader>(shared_from_this());
    if (auto sound = _preloader->child<platform::MovieClip>("soundBtn")) {
        sound->setVisible(false);
        setupSoundBtn();
        sound->addEventListener(platform::TouchEvent::CLICK, self, &Preloader::onSoundClick);
    }
    if (auto music = _preloader->child<platform::MovieClip>("musicBtn")) {
        setupMusicBtn();
        music->addEventListener(platform::TouchEvent::CLICK, self, &Preloader::onMusicClick);
    }
    addChild(_preloader);
    if (auto bar = _preloader->child<platform::MovieClip>("loadingBar")) {
        bar->gotoAndPlay(1);
    }
}

void Preloader::setUpStage() {
    if (platform::Stage* onStage = stage()) {
        onStage->setScaleMode(platform::StageScaleMode::NoScale);
        onStage->setScaleMode(platform::StageScaleMode::ExactFit);
        onStage->setQuality(platform::RenderQuality::Low);
    }
    platform::Device::current().system->setIdleMode(platform::IdleMode::KeepAwake);
}

void Preloader::frameEntered(int frame) {
    // Stopping first makes every frame a resting place. Frame 1 then waits, frame 2 jumps on to
    // frame 3, and frame 3 starts the game.
    stop();
    if (frame == 2) {
        gotoAndStop(kHandOverFrame);
    } else if (frame == kHandOverFrame) {
        mainStart();
    }
}

void Preloader::onKey(platform::KeyboardEvent& event) {
    switch (event.key()) {
        case platform::Key::Back:
            event.preventDefault();
            if (_closeWin) {
                _closeWin->ShowCloseWindow();
            }
            // Runs with or without an exit dialog, so listeners later in line never see the back
            // key. Menu and search lose only their default action and still reach other listeners.
            event.stopImmediatePropagation();
            break;
        case platform::Key::Menu:
        case platform::Key::Search:
            event.preventDefault();
            break;
        default:
            break;
    }
}

void Preloader::setupMusicBtn() {
    setMuteFrame(_preloader ? _preloader->child<platform::MovieClip>("musicBtn") : nullptr,
                 SoundManager::MUSIC);
}

void Preloader::onMusicClick(platform::Event&) {
    SoundManager::instance().toggleMute(SoundManager::MUSIC);
    setupMusicBtn();
}

void Preloader::setupSoundBtn() {
    setMuteFrame(_preloader ? _preloader->child<platform::MovieClip>("soundBtn") : nullptr,
                 SoundManager::SFX);
}

void Preloader::onSoundClick(platform::Event&) {
    SoundManager::instance().toggleMute(SoundManager::SFX);
    setupSoundBtn();
}

void Preloader::mainStart() {
    if (_handedOver) {
        return;
    }
    // Set before the work below, so entering the hand-over frame again, even during that work,
    // cannot add a second `Main`.
    _handedOver = true;
    if (_closeWin && stage()) {
        _closeWin->loadStartAD(*stage());
    }
    addChild(Main::create());
}

}  // namespace velmorra
