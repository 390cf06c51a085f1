/*
 * Shows the particles switch and the two volumes and writes changes straight into GameSettings and
 * the mixer's groups. No value is cached here: updateButtons reads the current ones each time, and
 * a slider handler sets the volume first and the text beside it second. Listeners are attached on
 * the way in and taken off in onHide, so the two sides must stay mirror images. The handlers ask
 * for no save themselves; onHide does it once for the whole visit.
 */
#include "screen/SettingsScreen.h"

#include <string>

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Numbers.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Slider.h"
#include "platform/display/SliderEvent.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "settings/GameSettings.h"
#include "support/engine/SoundCategory.h"
#include "support/engine/SoundManager.h"
#include "upg_ach_game/Zylo.h"
#include "upg_ach_game/player/PlayerInfo.h"

namespace velmorra {

namespace {

using platform::SliderEvent;

constexpr double kPercent = 100.0;

// Takes a number already in percent, not a share: 50.0 gives "50%".
std::string percentText(double percent) {
    return std::to_string(platform::toInt32(percent)) + "%";
}

// A missing group reads as volume 0, so its slider stands at 0 and its text shows 0%.
double volumeOf(std::int32_t category) {
    auto group = SoundManager::instance().getGroup(category);
    return group ? group->volume() : 0.0;
}

void setVolumeOf(std::int32_t category, double volume) {
    if (auto group = SoundManager::instance().getGroup(category)) {
        group->setVolume(volume);
    }
}

}  // namespace

SettingsScreen::SettingsScreen() {
    _window = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("SettingsWindow"));
    if (_window) {
        addChild(_window);
    }
}

// Just the particles listener is added here; the sliders get theirs at the end of updateButtons,
// so that call does more than redraw.
void SettingsScreen::onShow() {
    BasicScreen::onShow();
    if (auto particles = windowChild("particlesBtn")) {
        particles->addEventListener(platform::TouchEvent::CLICK, selfAs<SettingsScreen>(),
                                    &SettingsScreen::onParticlesClick);
    }
    updateButtons();
}

void SettingsScreen::updateButtons() {
    if (auto particles = windowChild<platform::MovieClip>("particlesBtn")) {
        particles->gotoAndStop(std::string_view(GameSettings::particlesOn() ? "on" : "off"));
    }
    const struct {
        const char* slider;
        const char* text;
        std::int32_t category;
    } rows[] = {{"musicSlider", "musicVol", SoundManager::MUSIC}, {"sfxSlider", "sfxVol", SoundManager::SFX}};
    // Volume 0.5 puts the slider at 10 * 0.5 = 5 and the text at 100 * 0.5 = 50%. When onShow
    // calls this, the sliders have no listeners yet, so placing them cannot run a handler that
    // writes the volume back.
    for (const auto& row : rows) {
        const double volume = volumeOf(row.category);
        if (auto slider = windowChild<platform::Slider>(row.slider)) {
            slider->setValue(kSliderPerVolume * volume);
        }
        if (auto text = windowChild<platform::TextField>(row.text)) {
            text->setText(percentText(kPercent * volume));
        }
    }
    wireSliders();
}

void SettingsScreen::wireSliders() {
    auto self = selfAs<SettingsScreen>();
    if (auto music = windowChild("musicSlider")) {
        music->addEventListener(SliderEvent::CHANGE, self, &SettingsScreen::onMusicChange);
        music->addEventListener(SliderEvent::THUMB_DRAG, self, &SettingsScreen::onMusicDrag);
    }
    if (auto sfx = windowChild("sfxSlider")) {
        sfx->addEventListener(SliderEvent::CHANGE, self, &SettingsScreen::onSfxChange);
        sfx->addEventListener(SliderEvent::THUMB_DRAG, self, &SettingsScreen::onSfxDrag);
    }
}

// Each call must name the same event and method as in wireSliders, or that listener stays on the
// slider after the screen is left.
void SettingsScreen::unwireSliders() {
    if (auto music = windowChild("musicSlider")) {
        music->removeEventListener(SliderEvent::CHANGE, this, &SettingsScreen::onMusicChange);
        music->removeEventListener(SliderEvent::THUMB_DRAG, this, &SettingsScreen::onMusicDrag);
    }
    if (auto sfx = windowChild("sfxSlider")) {
        sfx->removeEventListener(SliderEvent::CHANGE, this, &SettingsScreen::onSfxChange);
        sfx->removeEventListener(SliderEvent::THUMB_DRAG, this, &SettingsScreen::onSfxDrag);
    }
}

void SettingsScreen::onParticlesClick(platform::Event&) {
    GameSettings::setParticlesOn(!GameSettings::particlesOn());
    updateButtons();
}

// A released slider shows the volume it set; a dragged one shows the thumb's own value, so that the
// text never lags behind the finger.
void SettingsScreen::onMusicChange(SliderEvent& event) {
    // A slider value of 5 gives volume 5 / 10 = 0.5. The text below is read back from the group
    // and so shows 0% if there is none.
    setVolumeOf(SoundManager::MUSIC, event.value() / kSliderPerVolume);
    if (auto text = windowChild<platform::TextField>("musicVol")) {
        text->setText(percentText(kPercent * volumeOf(SoundManager::MUSIC)));
    }
}

void SettingsScreen::onMusicDrag(SliderEvent& event) {
    setVolumeOf(SoundManager::MUSIC, event.value() / kSliderPerVolume);
    if (auto text = windowChild<platform::TextField>("musicVol")) {
        // Worked out from the thumb alone, 5 * (100 / 10) = 50%, without asking the group.
        text->setText(percentText(event.value() * (kPercent / kSliderPerVolume)));
    }
}

void SettingsScreen::onSfxChange(SliderEvent& event) {
    setVolumeOf(SoundManager::SFX, event.value() / kSliderPerVolume);
    if (auto text = windowChild<platform::TextField>("sfxVol")) {
        text->setText(percentText(kPercent * volumeOf(SoundManager::SFX)));
    }
}

void SettingsScreen::onSfxDrag(SliderEvent& event) {
    setVolumeOf(SoundManager::SFX, event.value() / kSliderPerVolume);
    if (auto text = windowChild<platform::TextField>("sfxVol")) {
        text->setText(percentText(event.value() * (kPercent / kSliderPerVolume)));
    }
}

void SettingsScreen::onHide() {
    BasicScreen::onHide();
    if (auto particles = windowChild("particlesBtn")) {
        particles->removeEventListener(platform::TouchEvent::CLICK, this, &SettingsScreen::onParticlesClick);
    }
    unwireSliders();
    // Comes last, when no handler can change a setting any more; it also runs when nothing was
    // changed.
    Zylo::playerInfo()->save();
}

}  // namespace velmorra
