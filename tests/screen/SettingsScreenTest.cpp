/*
 * Drives the real settings screen by sending events to its controls, then reads back the texts,
 * the mixer and the saved profile. onShow() comes first, since it puts the current settings on the
 * controls. Changes act at once on the sound groups and GameSettings, and the test reads them from
 * UserData after onHide().
 */
#include "screen/SettingsScreen.h"

#include <gtest/gtest.h>

#include "engineItems/Conctructor.h"
#include "info/RocketInfo.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Slider.h"
#include "platform/display/SliderEvent.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "settings/GameSettings.h"
#include "support/data/UserData.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {
namespace {

class SettingsScreenTest : public testing::Test {
  protected:
    SettingsScreenTest() {
        // The art is loaded before the screen is made, because the tests find its controls in the
        // window by name.
        platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
        Zylo::setFactories(std::make_shared<Conctructor>(), nullptr);
        RocketInfo::info();
        screen = BasicScreen::make<SettingsScreen>();
    }
    std::string text(const char* name) const {
        return screen->window()->child<platform::TextField>(name)->text();
    }
    double slider(const char* name) const { return screen->window()->child<platform::Slider>(name)->value(); }
    static double volume(std::int32_t category) {
        return SoundManager::instance().getGroup(category)->volume();
    }

    platform::Run run;
    std::shared_ptr<SettingsScreen> screen;
};

TEST_F(SettingsScreenTest, FreshStoreShowsTheDefaults) {
    screen->onShow();
    // A slider runs in tenths of full volume: 8 stands for 0.8 and is shown as 80%.
    EXPECT_DOUBLE_EQ(slider("musicSlider"), 8);
    EXPECT_EQ(text("musicVol"), "80%");
    EXPECT_DOUBLE_EQ(slider("sfxSlider"), 10);
    EXPECT_EQ(text("sfxVol"), "100%");
    EXPECT_EQ(screen->window()->child<platform::MovieClip>("particlesBtn")->currentFrameLabel(), "on");
}

TEST_F(SettingsScreenTest, DragSetsTheVolumeBeforeReleaseAndLeavingSaves) {
    screen->onShow();
    // Only the drag event is sent, with no release after it, so the volume must follow the thumb
    // while it is held: 3 gives 0.3.
    platform::SliderEvent drag(platform::SliderEvent::THUMB_DRAG, 3);
    screen->window()->getChildByName("musicSlider")->dispatchEvent(drag);
    EXPECT_DOUBLE_EQ(volume(SoundManager::MUSIC), 0.3);
    EXPECT_EQ(text("musicVol"), "30%");
    // The other slider gets only the release, which has to set the volume without any drag before
    // it.
    platform::SliderEvent release(platform::SliderEvent::CHANGE, 5);
    screen->window()->getChildByName("sfxSlider")->dispatchEvent(release);
    EXPECT_DOUBLE_EQ(volume(SoundManager::SFX), 0.5);
    EXPECT_EQ(text("sfxVol"), "50%");

    platform::TouchEvent click(platform::TouchEvent::CLICK, true, 0, true, {}, {});
    // Particles are on in a fresh store, so a single click turns them off.
    screen->window()->getChildByName("particlesBtn")->dispatchEvent(click);
    EXPECT_FALSE(GameSettings::particlesOn());
    EXPECT_EQ(screen->window()->child<platform::MovieClip>("particlesBtn")->currentFrameLabel(), "off");

    screen->onHide();
    EXPECT_DOUBLE_EQ(UserData::instance().getData("music_vol").toNumber(), 0.3);
    EXPECT_DOUBLE_EQ(UserData::instance().getData("sfx_vol").toNumber(), 0.5);
    EXPECT_FALSE(UserData::instance().getData("part_on").toBool());
}

}  // namespace
}  // namespace velmorra
