/*
 * Turns the main object's arrival on the stage into the game's start-up. `create` subscribes
 * `init`, which settles the mute state and hands over to `startup`; that starts the template,
 * registers the screens and, last, opens the menu.
 */
#include "Main.h"

#include "engineItems/Conctructor.h"
#include "platform/display/Event.h"
#include "platform/entity/ScreenManager.h"
#include "screen/ChallengesScreen.h"
#include "screen/CreditsScreen.h"
#include "screen/SettingsScreen.h"
#include "settings/GameSettings.h"
#include "sounds/Sounds.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Screens.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

std::shared_ptr<Main> Main::create() {
    // Subscribed here rather than in a constructor, since the listener takes the owning shared
    // pointer, which exists only after construction.
    auto main = std::make_shared<Main>();
    main->addEventListener(platform::Event::ADDED_TO_STAGE, main, &Main::init);
    return main;
}

void Main::init(platform::Event&) {
    // Makes the start-up one-shot: put on the stage a second time, the object would otherwise run
    // it all again.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &Main::init);
    SoundManager& sounds = SoundManager::instance();
    GameSettings::setMusicMuted(sounds.isMuted(SoundManager::MUSIC));
    sounds.mute(GameSettings::isMusicMuted(), SoundManager::SFX);
    startup();
}

void Main::startup() {
    Zylo::init(std::static_pointer_cast<Main>(shared_from_this()), kStoreName,
               std::make_shared<Conctructor>(), std::make_shared<Sounds>());
    Zylo::setSceneSize(kSceneWidth, kSceneHeight);
    SoundManager::instance().mute(GameSettings::isMusicMuted(), SoundManager::MUSIC);

    platform::ScreenManager& screens = platform::ScreenManager::instance();
    screens.registerScreen("settings", BasicScreen::make<SettingsScreen>());
    screens.registerScreen("challanges", BasicScreen::make<ChallengesScreen>());
    screens.registerScreen(Screens::CREDITS, BasicScreen::make<CreditsScreen>());
    screens.goTo(Screens::MAIN_MENU);
}

}  // namespace velmorra
