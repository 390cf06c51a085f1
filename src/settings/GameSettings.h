#pragma once

#include <cstdint>

namespace velmorra {

/// The game-wide constants and the three program-wide flags. Distances are world pixels with y growing
/// downwards, times are ticks of 1/30 s. What each constant does in a formula is said where it is read.
struct GameSettings {
    // World streaming cells, in pixels.
    static constexpr double PART_WIDTH = 800;
    static constexpr double PART_HEIGHT = 800;
    /// Factor on the cell size for the decor spawners.
    static constexpr double DECOR_PARTS_MOD = 1;
    /// Factor on the cell size for obstacles and pick-ups (cells of 560 by 560).
    static constexpr double OBST_PARTS_MOD = 0.7;
    /// Width of the obstacle spawner's band, in cells.
    static constexpr std::int32_t OBSTACLE_SPAWN_DISTANCE = 2;
    /// A spawned object farther than this from the view, in x or y, is removed; pixels.
    static constexpr std::int32_t DELETE_DISTANCE = 700;
    /// The scene height the parallax factors count with; pixels. Not the 800 of the screen.
    static constexpr double SCENE_HEIGHT = 600;
    /// World y of the ground body's centre.
    static constexpr std::int32_t GROUND_OFFSET = 400;
    /// World y of altitude zero: altitude in pixels = int(195 - y).
    static constexpr std::int32_t ROCKET_POSITION_OFFSET_Y = 195;
    /// Feet per pixel of altitude.
    static constexpr std::int32_t PX_TO_FT = 5;

    // Scene layers of the flight, bottom to top.
    static constexpr std::int32_t LAYER_BG = 1;
    static constexpr std::int32_t LAYER_DECOR_FAR = 2;
    static constexpr std::int32_t LAYER_GROUND = 4;
    static constexpr std::int32_t LAYER_LAUNCHER = 5;
    static constexpr std::int32_t LAYER_DECOR_NEAR = 10;
    static constexpr std::int32_t LAYER_BONUSES = 15;
    static constexpr std::int32_t LAYER_ROCKET = 20;
    static constexpr std::int32_t LAYER_PARTICLES = 22;
    static constexpr std::int32_t LAYER_EFFECTS = 25;
    static constexpr std::int32_t LAYER_WIND = 41;
    static constexpr std::int32_t LAYER_ARROWS = 42;
    static constexpr std::int32_t LAYER_LINES = 45;
    static constexpr std::int32_t LAYER_OBJECT = 50;
    static constexpr std::int32_t LAYER_DECOR_FRONT = 100;

    /// Money per foot of new altitude.
    static constexpr double MONEY_PER_FEET = 0.0025;
    /// Added to the height-money factor at each checkpoint reached in the sky, and elsewhere.
    static constexpr double MONEY_FOR_HEIGHT_MOD = 0.5;
    static constexpr double MONEY_FOR_HEIGHT_SPACE_MOD = 0;

    /// Cap of the rocket's speed, pixels per second.
    static constexpr std::int32_t MAX_SPEED = 1250;
    static constexpr double ANGULAR_DAMPING = 1;
    static constexpr double MIN_LINEAR_DAMPING = 0.005;
    /// Bounds of the air-resistance factor; the lower is also its default.
    static constexpr double MIN_AIR_RESIST = 0.962;
    static constexpr double MAX_AIR_RESIST = 0.99;
    /// How much of the air's resistance is left in space.
    static constexpr double SPACE_RES_MOD = 0.4;
    /// Where the head's centre lies in its clip, as a fraction of the clip's height.
    static constexpr double HEAD_CENTER_OFFSET = 0.2;
    // Camera offsets, pixels, and the speed at which the zoom halves, pixels per second.
    static constexpr double CAMERA_X_OFFSET = -15;
    static constexpr double CAMERA_Y_OFFSET = 30;
    static constexpr std::int32_t CAMERA_ZOOM_MOD = 1000;
    /// Hearing distance of positional sounds, pixels.
    static constexpr std::int32_t SOUNDS_DIST = 1000;

    // The speed race's buffs: powers, and durations in ticks.
    static constexpr double SP_RACE_UP_BONUS_POWER = 15;
    static constexpr std::int32_t SP_RACE_UP_BONUS_TIME = 150;
    static constexpr double SP_RACE_DOWN_BONUS_POWER = 20;
    static constexpr std::int32_t SP_RACE_DOWN_BONUS_TIME = 60;

    // The flags live in the run (they are reset with it); these reach them.

    /// Engine, booster and head-engine particles are shown (saved as "part_on").
    static bool particlesOn();
    static void setParticlesOn(bool on);
    /// The control-mode flag (saved as "mouse_c").
    static bool mouseControll();
    static void setMouseControll(bool on);
    /// The music mute as it stood when the game started.
    static bool isMusicMuted();
    static void setMusicMuted(bool muted);
};

}  // namespace velmorra
