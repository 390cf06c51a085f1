/*
 * Starts the template and hands out the objects it shares. They sit in one State fetched from the
 * current run, so all the accessors work on the same instance. init() fills that state first, then
 * starts the framework, loads the save store and registers the screens by name. The factory,
 * sounds and profile accessors build what is absent on first use, so they also work before init().
 */
#include "upg_ach_game/Zylo.h"

#include "platform/core/Run.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/entity/Framework.h"
#include "platform/entity/ScreenManager.h"
#include "support/data/UserData.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/ZyloConstructor.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/screens/BasicScreen.h"

namespace velmorra {

struct Zylo::State {
    std::shared_ptr<ZyloConstructor> constructor;
    std::shared_ptr<BaseSounds> sounds;
    std::shared_ptr<PlayerInfo> playerInfo;
    double sceneWidth = 0.0;
    double sceneHeight = 0.0;
};

Zylo::State& Zylo::state() {
    return platform::Run::current().single<State>();
}

namespace {
void registerScreen(const char* name, std::shared_ptr<BasicScreen> screen) {
    if (screen) {
        platform::ScreenManager::instance().registerScreen(name, std::move(screen));
    }
}
}  // namespace

void Zylo::init(const std::shared_ptr<platform::DisplayObjectContainer>& main, const std::string& storeName,
                const std::shared_ptr<ZyloConstructor>& constructor, std::shared_ptr<BaseSounds> sounds) {
    if (platform::Stage* stage = main->stage()) {
        const platform::Rect shown = stage->getBounds(*stage);
        setSceneSize(shown.width, shown.height);
    }
    // The factory is stored before any screen is built, so a screen that asks for
    // Zylo::constructor() while being made gets this one.
    setFactories(constructor, std::move(sounds));
    platform::startFramework(main);
    UserData::instance().loadLocal(storeName);
    UserData::instance().setAutoSave(false);

    // Called on the argument itself, so init() needs a non-null constructor.
    registerScreen(Screens::MAIN_MENU, constructor->mainMenuScreen());
    registerScreen(Screens::GAME, constructor->gameScreen());
    ZyloConstructor& factory = Zylo::constructor();
    registerScreen(Screens::UPGRADES, factory.upgradesScreen());
    registerScreen(Screens::ACHIEVEMENTS, factory.achievementsScreen());
    registerScreen(Screens::LEVEL_END, factory.levelEndScreen());
    registerScreen(Screens::LEVEL_WIN, factory.levelWinScreen());
    registerScreen(Screens::START_COMICS, factory.startComicsScreen());
    // The template has no screen of its own for the end comics: they get a second start comics screen.
    registerScreen(Screens::END_COMICS, factory.startComicsScreen());
}

// A profile that already exists is kept, even if the new factory would make another kind.
void Zylo::setFactories(std::shared_ptr<ZyloConstructor> constructor, std::shared_ptr<BaseSounds> sounds) {
    state().constructor = std::move(constructor);
    state().sounds = std::move(sounds);
}

// The reference is good only while the state keeps this factory; setFactories() may release it.
ZyloConstructor& Zylo::constructor() {
    State& s = state();
    if (!s.constructor) {
        s.constructor = std::make_shared<ZyloConstructor>();
    }
    return *s.constructor;
}

BaseSounds& Zylo::sounds() {
    State& s = state();
    if (!s.sounds) {
        s.sounds = std::make_shared<BaseSounds>();
    }
    return *s.sounds;
}

std::shared_ptr<PlayerInfo> Zylo::playerInfo() {
    State& s = state();
    if (!s.playerInfo) {
        s.playerInfo = constructor().playerInfo();
        // Loading before the assignment would let a nested read build yet another profile. The
        // factory must not return null here.
        s.playerInfo->load();
    }
    return s.playerInfo;
}

void Zylo::log(std::string_view /*message*/) {}

// Zero until init() finds a stage or setSceneSize() is called.
double Zylo::sceneWidth() {
    return state().sceneWidth;
}

double Zylo::sceneHeight() {
    return state().sceneHeight;
}

void Zylo::setSceneSize(double width, double height) {
    state().sceneWidth = width;
    state().sceneHeight = height;
}

}  // namespace velmorra
