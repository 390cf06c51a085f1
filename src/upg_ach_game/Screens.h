#pragma once

namespace velmorra {

/// The names of the template's screens. The game adds its own settings and challenges screens.
struct Screens {
    static constexpr const char* MAIN_MENU = "main_m_scr";
    static constexpr const char* GAME = "game_scr";
    static constexpr const char* UPGRADES = "upgr_scr";
    static constexpr const char* ACHIEVEMENTS = "ach_scr";
    static constexpr const char* START_COMICS = "st_com_scr";
    static constexpr const char* END_COMICS = "end_com_scr";
    static constexpr const char* LEVEL_WIN = "lvl_win_scr";
    static constexpr const char* LEVEL_END = "lvl_end_scr";
    static constexpr const char* CREDITS = "credits";
};

}  // namespace velmorra
