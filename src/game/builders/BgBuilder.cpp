/*
 * Builds the fixed stage table once and answers queries from it. Images, tile size and checkpoints
 * come from the map filled in the constructor, while heights and bar positions come from constants
 * chosen by stage number, with the name versions converting through `FlightStage::idOf`. A name
 * without an entry in the map yields an empty list or a zero size.
 */
#include "game/builders/BgBuilder.h"

#include <utility>

#include "info/checkpoints/Checkpoint.h"
#include "platform/core/Run.h"

namespace velmorra {

namespace {

constexpr const char* kSky = "sky";
constexpr const char* kSpace = "space";
constexpr const char* kMars = "mars";

constexpr std::int32_t kSkyHeight = 60000;     // px
// Counted from the ground like the sky's height, so the space stage itself spans 200000 - 60000 =
// 140000 px.
constexpr std::int32_t kSpaceHeight = 200000;  // px
constexpr std::int32_t kMarsHeight = 15000;    // px

constexpr double kTileWidth = 1600.0;  // px
constexpr double kTileHeight = 700.0;  // px

/// The painted sky tiles run from dawn at the ground into deep blue; the space tile then repeats up
/// through the whole space stage, which keeps the sky's stack.
constexpr int kPaintedSkyTiles = 8;
// Together with the painted tiles the stack is 8 + 27 = 35 tiles of 700 px, 24500 px in all.
constexpr int kSpaceTiles = 27;
constexpr int kMarsTiles = 6;

struct CheckpointRow {
    std::int32_t height;  // px
    std::int32_t reward;  // money, before the rocket's money stat
};

// The rows must rise in height, because `makeCheckpoints` keeps their order and `getCheckpoints`
// promises a rising list.
constexpr CheckpointRow kSkyCheckpoints[] = {{2000, 20},   {3000, 40},   {5000, 60},   {8000, 75},
                                             {12000, 100}, {18000, 125}, {25000, 150}, {35000, 200},
                                             {45000, 250}, {55000, 300}};
// These heights also count from the ground: the first lies 5000 px above the end of the sky.
constexpr CheckpointRow kSpaceCheckpoints[] = {{65000, 350},  {80000, 400},  {100000, 450}, {125000, 500},
                                               {150000, 550}, {175000, 600}, {195000, 650}};

template <std::size_t N>
BgBuilder::Checkpoints makeCheckpoints(const CheckpointRow (&rows)[N]) {
    BgBuilder::Checkpoints list;
    for (const CheckpointRow& row : rows) {
        list.push_back(std::make_shared<Checkpoint>(row.height, row.reward, ""));
    }
    return list;
}

std::vector<std::string> skyTiles() {
    std::vector<std::string> tiles;
    for (int i = 1; i <= kPaintedSkyTiles; ++i) {
        tiles.push_back("assets.bg.Sky" + std::to_string(i) + "_Img");
    }
    tiles.insert(tiles.end(), kSpaceTiles, "assets.bg.Space1_Img");
    return tiles;
}

/// Bottom first: the tile at the ground is number 6.
std::vector<std::string> marsTiles() {
    std::vector<std::string> tiles;
    for (int i = kMarsTiles; i >= 1; --i) {
        tiles.push_back("assets.bg.Mars" + std::to_string(i) + "_Img");
    }
    return tiles;
}

}  // namespace

BgBuilder::BgBuilder() {
    const platform::Point tile{kTileWidth, kTileHeight};
    _stages[kSky] = {skyTiles(), tile, makeCheckpoints(kSkyCheckpoints)};
    // Space brings checkpoints only; its image list is empty because the sky's stack carries on
    // through it.
    _stages[kSpace] = {{}, {}, makeCheckpoints(kSpaceCheckpoints)};
    _stages[kMars] = {marsTiles(), tile, {}};
}

BgBuilder::~BgBuilder() = default;

BgBuilder& BgBuilder::instance() {
    return platform::Run::current().single<BgBuilder>();
}

const BgBuilder::StageData* BgBuilder::find(std::string_view stage) const {
    // The map's `std::less<>` lets a string_view be looked up without building a string.
    auto found = _stages.find(stage);
    return found == _stages.end() ? nullptr : &found->second;
}

std::int32_t BgBuilder::getHeight(std::string_view stage) const {
    return getHeight(FlightStage::idOf(stage));
}

std::int32_t BgBuilder::getHeight(StageId stage) {
    switch (stage) {
        case StageId::Sky:
            return kSkyHeight;
        case StageId::Space:
            return kSpaceHeight;
        case StageId::Mars:
            return kMarsHeight;
        case StageId::None:
            break;
    }
    return 0;
}

const std::vector<std::string>& BgBuilder::getImages(std::string_view stage) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<std::string> kNone;
    const StageData* data = find(stage);
    return data != nullptr ? data->images : kNone;
}

platform::Point BgBuilder::getSize(std::string_view stage) const {
    const StageData* data = find(stage);
    return data != nullptr ? data->size : platform::Point{};
}

const BgBuilder::Checkpoints& BgBuilder::getCheckpoints(std::string_view stage) const {
    static const Checkpoints kNone;
    const StageData* data = find(stage);
    return data != nullptr ? data->checkpoints : kNone;
}

// Space starts where the sky ends; the sky and Mars start at the ground.
double BgBuilder::getHeightBarPos(std::string_view stage, double h) const {
    return getHeightBarPos(FlightStage::idOf(stage), h);
}

double BgBuilder::getHeightBarPos(StageId stage, double h) {
    if (stage == StageId::Space) {
        // At 130000 px this gives (130000 - 60000) / (200000 - 60000) = 0.5. An altitude below the
        // foot, such as 50000, gives a negative result.
        const double foot = getHeight(StageId::Sky);
        return (h - foot) / (getHeight(StageId::Space) - foot);
    }
    if (stage == StageId::Sky || stage == StageId::Mars) {
        return h / getHeight(stage);
    }
    return 0.0;
}

}  // namespace velmorra
