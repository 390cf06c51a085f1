// The hangar as drawn: where the backdrop shows between the upgrade rows it is plain, with nothing in
// it that reads as a speck beside the panels.

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "HeadlessGameFixture.h"
#include "UniqueTestFolder.h"
#include "host/sdl/DriverLeaksIgnored.h"
#include "platform/entity/ScreenManager.h"
#include "upg_ach_game/Screens.h"

namespace velmorra {
namespace {

// Where the upgrade rows stand in the hangar window (scene px): the first row's top, the step from
// one row to the next, the rows' height, and the span of x that every row covers.
constexpr int kFirstRowTop = 60;
constexpr int kRowStep = 43;
constexpr int kRowHeight = 40;
constexpr int kRowsLeft = 226;
constexpr int kRowsRight = 462;
/// The gaps between the six upgrade rows that show with none of them locked.
constexpr int kGaps = 5;
/// How far two pixels of one line of a plain vertical gradient may differ, per channel.
constexpr int kPlainTolerance = 3;

/// A picture read back as RGBA, one byte a channel.
class Picture {
  public:
    explicit Picture(const std::filesystem::path& file) : _surface(nullptr, SDL_FreeSurface) {
        if (SDL_Surface* read = IMG_Load(file.c_str())) {
            _surface.reset(SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(read);
        }
    }
    bool ok() const { return _surface != nullptr; }
    int width() const { return _surface->w; }
    const std::uint8_t* at(int x, int y) const {
        return static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    }

  private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _surface;
};

/// The widest spread of any channel along one line of pixels from x0 to x1.
int spreadAlong(const Picture& picture, int y, int x0, int x1) {
    int spread = 0;
    for (int channel = 0; channel < 3; ++channel) {
        int low = 255;
        int high = 0;
        for (int x = x0; x < x1; ++x) {
            const int value = picture.at(x, y)[channel];
            low = std::min(low, value);
            high = std::max(high, value);
        }
        spread = std::max(spread, high - low);
    }
    return spread;
}

class HangarBackdropTest : public HeadlessGameFixture {};

TEST_F(HangarBackdropTest, TheGapsBetweenTheUpgradeRowsArePlain) {
    startGame({});
    platform::ScreenManager::instance().goTo(Screens::UPGRADES);
    host->runFrames(40);
    const std::filesystem::path folder = uniqueTestFolder("velmorra-hangar-shot");
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "hangar.png";
    {
        [[maybe_unused]] host::DriverLeaksIgnored driverLeaks;
        ASSERT_EQ(host->shot(file.string()), "");
    }
    const Picture picture(file);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(picture.ok()) << IMG_GetError();
    ASSERT_GE(picture.width(), kRowsRight);

    for (int gap = 0; gap < kGaps; ++gap) {
        const int top = kFirstRowTop + kRowStep * gap + kRowHeight;
        for (int y = top; y < kFirstRowTop + kRowStep * (gap + 1); ++y) {
            EXPECT_LE(spreadAlong(picture, y, kRowsLeft, kRowsRight), kPlainTolerance) << "line " << y;
        }
    }
}

}  // namespace
}  // namespace velmorra
