/*
 * Feeds key presses and releases to the desktop controls and reads back the tilt they stand for,
 * then checks which actions name a touch button. An action stays held until the last of its keys
 * is let go, and the tilt is worked out from the actions held.
 */
#include "host/sdl/DesktopControls.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr int kLeft = 1, kA = 2, kRight = 3;

TEST(DesktopControlsTest, TiltKeysTiltTheDeviceWhileAnyOfThemIsHeld) {
    DesktopControls controls;
    EXPECT_DOUBLE_EQ(controls.tilt().x, 0.0);
    EXPECT_DOUBLE_EQ(controls.tilt().z, -1.0);
    controls.press(kLeft, DesktopAction::TiltLeft);
    controls.press(kA, DesktopAction::TiltLeft);
    // Tilting left gives a positive x, which the game reads as an angle below -3 degrees.
    EXPECT_DOUBLE_EQ(controls.tilt().x, DesktopControls::kTiltG);
    controls.release(kLeft);
    EXPECT_TRUE(controls.held(DesktopAction::TiltLeft));
    // The second left key is still down, so left and right cancel out.
    controls.press(kRight, DesktopAction::TiltRight);
    EXPECT_DOUBLE_EQ(controls.tilt().x, 0.0);
    controls.release(kA);
    // Releasing a key that is already up must change nothing.
    controls.release(kA);
    EXPECT_DOUBLE_EQ(controls.tilt().x, -DesktopControls::kTiltG);
    // The vector keeps a length of one, so z has to shrink as x grows.
    const platform::Acceleration t = controls.tilt();
    EXPECT_NEAR(t.x * t.x + t.y * t.y + t.z * t.z, 1.0, 1e-12);
}

TEST(DesktopControlsTest, BoostAndEngineOffHoldTheirTouchButtons) {
    EXPECT_EQ(DesktopControls::buttonOf(DesktopAction::Boost), "Bmove");
    EXPECT_EQ(DesktopControls::buttonOf(DesktopAction::EngineOff), "Dmove");
    EXPECT_EQ(DesktopControls::buttonOf(DesktopAction::TiltLeft), std::nullopt);
}

}  // namespace
}  // namespace host
