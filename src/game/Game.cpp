/*
 * Runs flights one after another in the same window and layers. `startGame` undoes what the last
 * flight may have left, then `initGameScene` builds the new world; `update` waits for `gameIsOver`
 * and clears the scene through `endGame`. Pausing goes through `setPause`, whose two halves must
 * mirror each other in sound, ticks, window and key listener. Volume has no copy here: the sliders
 * are set from the sound manager when the pause window opens and write back to it when moved.
 */
#include "game/Game.h"

#include "game/FlightState.h"
#include "game/Level.h"
#include "game/builders/BonusBuilder.h"
#include "game/builders/GameBuilder.h"
#include "game/builders/ObstacleBuilder.h"
#include "game/builders/RocketBuilder.h"
#include "game/components/forRocket/BoosterComponent.h"
#include "game/components/forRocket/EngineComponent.h"
#include "game/components/forRocket/InputManager.h"
#include "info/GameStatistic.h"
#include "info/RocketInfo.h"
#include "platform/core/Run.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Slider.h"
#include "platform/display/SliderEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/entity/EntityRegistry.h"
#include "platform/entity/ProcessManager.h"
#include "settings/Tools.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"

namespace velmorra {

namespace {

// A type of its own gives the flag its own place in the run's store, which is asked for by type.
struct FocusFlag {
    bool value = true;
};

template <class T>
std::shared_ptr<T> named(const char* name) {
    auto made = std::make_shared<T>();
    made->setName(name);
    return made;
}

double categoryVolume(std::int32_t category) {
    const auto group = SoundManager::instance().getGroup(category);
    // A category without a group counts as full volume, which puts its slider at the far end.
    return group ? group->volume() : 1.0;
}
}  // namespace

Game::Game(std::shared_ptr<platform::MovieClip> gameLayer, std::shared_ptr<platform::MovieClip> window)
    : BaseGame(std::move(gameLayer)), _gameWindow(std::move(window)) {
    // The pause window is part of the screen's art, so it has to be hidden before the first
    // flight.
    if (auto pauseWnd =
            _gameWindow ? _gameWindow->descendant<platform::DisplayObject>("pauseWnd") : nullptr) {
        pauseWnd->setVisible(false);
    }
    _layerGame = named<platform::MovieClip>("layerGame");
    _layerEffects = named<platform::Sprite>("layerEffects");
    _layerMessages = named<platform::Sprite>("layerMessages");
    if (_gameLayer) {
        // Children added later are drawn on top, so effects cover the scene and messages cover
        // both. Without a game layer the three exist but are attached to nothing.
        _gameLayer->addChild(_layerGame);
        _gameLayer->addChild(_layerEffects);
        _gameLayer->addChild(_layerMessages);
    }
    provideFlightState();
}

Game::~Game() = default;

bool& Game::needFocus() {
    return platform::Run::current().single<FocusFlag>().value;
}

void Game::startGame() {
    listenToSliders(true);
    // If the last flight was left while paused, this lifts its stop on the ticks, hides the pause
    // window and removes the key listener.
    setPause(false);
    needFocus() = true;
    // Must be cleared before the next `update`, which would otherwise take the new flight for a
    // finished one and empty its layers.
    gameIsOver = false;
    RocketInfo::statistic().reset();
    GameBuilder::removeTransferClips();
    initGameScene(Level::SKY);
    gameVars();
}

void Game::initGameScene(const std::string& stage) {
    // Comes before the builders because `Level` works out segments and picks tables by the current
    // stage.
    Level::instance().setLevel(stage);
    // The input state joins the ticks once per run, before the first flight's controls ask it anything.
    InputManager::instance();
    ObstacleBuilder::instance().prepair();
    BonusBuilder::instance().prepair();
    GameBuilder::createScene(_layerGame);
    GameBuilder::createPhysics();
    GameBuilder::createGround();
    GameBuilder::createLauncher();
    GameBuilder::createBackground();
    GameBuilder::createDecor(stage);
    GameBuilder::createGame(_gameWindow);
    RocketBuilder::createRocket();
}

void Game::update() {
    // Nothing here clears the flag, so `endGame` can run on several updates in a row and must stay
    // repeatable.
    if (gameIsOver) {
        endGame();
    }
    // The stage hears the keys whatever has the focus, so the focus flag asks for nothing here.
}

void Game::setPause(bool paused) {
    if (paused) {
        pauseOn();
    } else {
        pauseOff();
    }
}

void Game::pauseOn() {
    _pause = true;
    SoundManager::instance().stop();
    // `pauseOff` has to pass the same reason to lift this stop, and the "paused" state field asks
    // about it too.
    platform::ProcessManager::instance().stop(platform::StopReason::Pause);
    if (auto* stage = platform::Stage::current().get()) {
        // A launch that loses the focus at once must not leave its overlay over the pause window.
        stage->removeChildByName("loading");
    }
    if (auto pauseWnd =
            _gameWindow ? _gameWindow->descendant<platform::DisplayObject>("pauseWnd") : nullptr) {
        pauseWnd->setVisible(true);
    }
    listenToKeys(true);
    // The reverse of `setVolumeFrom`: with a maximum of 10 and a volume of 0.7 the thumb goes to
    // 7.
    if (auto music = slider("pauseWnd.musicSlider")) {
        music->setValue(music->maximum() * categoryVolume(SoundManager::MUSIC));
    }
    if (auto sfx = slider("pauseWnd.sfxSlider")) {
        sfx->setValue(sfx->maximum() * categoryVolume(SoundManager::SFX));
    }
}

void Game::pauseOff() {
    _pause = false;
    listenToKeys(false);
    if (auto pauseWnd =
            _gameWindow ? _gameWindow->descendant<platform::DisplayObject>("pauseWnd") : nullptr) {
        pauseWnd->setVisible(false);
    }
    platform::ProcessManager::instance().start(platform::StopReason::Pause);
    SoundManager::instance().play();
    // The running sounds were resumed with everything else; make them agree with the burners again.
    if (auto engine = platform::lookup<EngineComponent>("Rocket", "Engine")) {
        engine->isWorking() ? engine->turnON() : engine->turtOFF();
    }
    if (auto boosters = platform::lookup<BoosterComponent>("Rocket", "Boosters")) {
        boosters->isWorking() ? boosters->turnON() : boosters->turnOFF();
    }
}

void Game::onKeyInPause(platform::KeyboardEvent& event) {
    if (event.keyCode() != platform::KeyboardEvent::kEscapeCode) {
        return;
    }
    setPause(!pause());
    // Escape does not go through the button, so its clip is played from here.
    if (auto button = _gameWindow ? _gameWindow->descendant<platform::MovieClip>("pauseBtn") : nullptr) {
        button->play();
    }
}

void Game::listenToKeys(bool on) {
    const auto stage = platform::Stage::current();
    if (!stage) {
        return;
    }
    // Adding takes a shared pointer, removing a raw one. Event type and handler must be the same
    // in both calls, or the listener would stay on the stage after the pause.
    if (on) {
        stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, std::static_pointer_cast<Game>(self()),
                                &Game::onKeyInPause);
    } else {
        stage->removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &Game::onKeyInPause);
    }
}

std::shared_ptr<platform::Slider> Game::slider(const char* name) const {
    return _gameWindow ? _gameWindow->descendant<platform::Slider>(name) : nullptr;
}

void Game::listenToSliders(bool on) {
    const auto me = std::static_pointer_cast<Game>(self());
    // Pairs each slider with its handler, so adding and removing run over the same list and cannot
    // drift apart. A slider missing from the art is skipped without affecting the other.
    for (auto [name, handler] : {std::pair{"pauseWnd.musicSlider", &Game::onMusicSlider},
                                 std::pair{"pauseWnd.sfxSlider", &Game::onSfxSlider}}) {
        const auto control = slider(name);
        if (!control) {
            continue;
        }
        // Listening to both types lets the volume follow the thumb during a drag as well as a
        // change of value.
        for (auto type : {platform::SliderEvent::THUMB_DRAG, platform::SliderEvent::CHANGE}) {
            if (on) {
                control->addEventListener(type, me, handler);
            } else {
                control->removeEventListener(type, this, handler);
            }
        }
    }
}

void Game::onMusicSlider(platform::Event& event) {
    setVolumeFrom("pauseWnd.musicSlider", event, SoundManager::MUSIC);
}

void Game::onSfxSlider(platform::Event& event) {
    setVolumeFrom("pauseWnd.sfxSlider", event, SoundManager::SFX);
}

void Game::setVolumeFrom(const char* sliderName, platform::Event& event, std::int32_t category) {
    const auto* change = dynamic_cast<platform::SliderEvent*>(&event);
    const auto control = slider(sliderName);
    // The maximum is the divisor, so a slider with no travel is ignored. A value of 3 on a maximum
    // of 10 sets the volume to 0.3.
    if (change && control && control->maximum() > 0) {
        SoundManager::instance().setVolume(change->value() / control->maximum(), category);
    }
}

void Game::endGame() {
    listenToSliders(false);
    listenToKeys(false);
    GameBuilder::removeTransferClips();
    // Only the children go; the layers themselves stay attached for the next flight.
    for (platform::DisplayObjectContainer* layer :
         {static_cast<platform::DisplayObjectContainer*>(_layerGame.get()),
          static_cast<platform::DisplayObjectContainer*>(_layerEffects.get()),
          static_cast<platform::DisplayObjectContainer*>(_layerMessages.get())}) {
        if (layer) {
            Tools::clearAllChildren(*layer);
        }
    }
}

void Game::destroy() {
    // Must come before the window is released: `listenToSliders` finds the sliders through
    // `_gameWindow` and could not remove their listeners afterwards.
    endGame();
    for (const auto& layer : {std::static_pointer_cast<platform::DisplayObject>(_layerGame),
                              std::static_pointer_cast<platform::DisplayObject>(_layerEffects),
                              std::static_pointer_cast<platform::DisplayObject>(_layerMessages)}) {
        // No null test is needed, because the constructor always makes all three layers.
        layer->removeFromParent();
    }
    BaseGame::destroy();
    _gameWindow.reset();
}

}  // namespace velmorra
