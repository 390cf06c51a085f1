#pragma once

#include "upg_ach_game/screens/BasicScreen.h"

namespace platform {
class Slider;
class SliderEvent;
class TextField;
}  // namespace platform

namespace velmorra {

/// The player's settings: the particles toggle and the music and effects volumes. Changes act at once
/// in memory; the profile, and with it the settings, is saved whenever the screen is left.
class SettingsScreen : public BasicScreen {
  public:
    /// A slider's value is ten times the volume it sets: 0..10 for 0..1.
    static constexpr double kSliderPerVolume = 10.0;

    /// Makes the window (`SettingsWindow`).
    SettingsScreen();

    void onShow() override;
    void onHide() override;

    /// Shows the particles setting and both volumes, and wires the sliders.
    void updateButtons();

  private:
    void onParticlesClick(platform::Event& event);
    void onMusicChange(platform::SliderEvent& event);
    void onMusicDrag(platform::SliderEvent& event);
    void onSfxChange(platform::SliderEvent& event);
    void onSfxDrag(platform::SliderEvent& event);
    void wireSliders();
    void unwireSliders();
};

}  // namespace velmorra
