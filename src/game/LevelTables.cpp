// The world's content: for each segment, the percent chance of each obstacle, pick-up and decor symbol
// per draw. A 0 in a row of the obstacle and pick-up tables leaves the symbol out of that segment. The
// segments a stage defines are those its rows name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include "game/Level.h"

namespace velmorra {

namespace {

// One table row: entry i of `chances` belongs to entry i of the key array passed along with the
// rows. `fillFrom` deduces N from both, so a key list and a table of different widths do not
// compile. A row written with too few numbers does compile, and its missing columns become 0.
template <std::size_t N>
struct ChanceRow {
    std::int32_t segment;
    std::array<std::int32_t, N> chances;
};

using Entries = std::initializer_list<LevelPartData::Entry>;

// The layers are initializer lists, which refer to their entries without owning them. The entries
// live as long as `kDecor` because its rows are initialised in place, so a copied row must not
// outlive that array.
struct DecorRow {
    std::int32_t segment;
    Entries far;
    Entries near;
    Entries front;
};

// clang-format off

const std::array<const char*, 10> kSkyObstacleKeys = {
    "obs.ShtormImg", "obs.AirshipImg", "obs.HelicImg", "obs.PlaneImg", "obs.ZondImg",
    "obs.NLO1Img", "obs.NLO2Img", "obs.Sputnik1Img", "obs.NLOImg", "obs.Sputnik2Img"};

// Row 10 adds up to 5 + 8 + 7 + 8 = 28, so 72 draws in 100 yield no obstacle. Row 0 has no chance
// above 0 but still makes segment 0 a defined one, with an empty obstacle list.
const ChanceRow<10> kSkyObstacles[] = {
    //      Shtorm Airship Helic Plane Zond NLO1 NLO2 Sput1 NLO Sput2
    { 0, {  0,     0,      0,    0,    0,   0,   0,   0,    0,  0 }},
    { 4, {  3,     5,      5,    0,    0,   0,   0,   0,    0,  0 }},
    {10, {  5,     8,      7,    8,    0,   0,   0,   0,    0,  0 }},
    {15, {  5,    10,      6,   10,    0,   0,   0,   0,    0,  0 }},
    {20, {  5,    10,      0,   15,   10,   0,   0,   0,    0,  0 }},
    {26, {  5,     5,      0,   10,   10,   0,   0,   0,    0,  0 }},
    {33, {  5,     0,      0,    0,   15,   8,   0,   0,    0,  0 }},
    {40, {  5,     0,      0,    0,   10,  10,  10,   0,    0,  0 }},
    {46, {  0,     0,      0,    0,   15,  10,  10,   0,    0,  0 }},
    {53, {  0,     0,      0,    0,    0,  10,  10,  15,    0,  0 }},
    {60, {  0,     0,      0,    0,    0,  10,  15,  10,    0,  0 }},
    {67, {  0,     0,      0,    0,    0,  10,  10,  15,    0,  0 }},
    {73, {  0,     0,      0,    0,    0,  15,  10,  10,    0,  0 }},
    {80, {  0,     0,      0,    0,    0,  10,  10,  10,    5,  0 }},
    {87, {  0,     0,      0,    0,    0,  10,  10,  10,    5,  0 }},
    {94, {  0,     0,      0,    0,    0,  10,  10,  10,    4,  5 }},
};

// The order differs from the sky's list: `obs.NLOImg` is third here and ninth there. Moving a key
// means moving its column in every row of `kSpaceObstacles` as well, since only the position links
// the two.
const std::array<const char*, 12> kSpaceObstacleKeys = {
    "obs.NLO1Img", "obs.NLO2Img", "obs.NLOImg", "obs.Sputnik1Img", "obs.Sputnik2Img",
    "obs.Station1Img", "obs.Station2Img", "obs.Asteroid1Img", "obs.Asteroid2img", "obs.Asteroid3Img",
    "obs.AsteroidMImg", "obs.MarsNLOImg"};

// The numbers continue those of the sky, so a segment matches a row in at most one of the two
// obstacle tables. No row names 200, which leaves the obstacle list of that segment empty.
const ChanceRow<12> kSpaceObstacles[] = {
    //       NLO1 NLO2 NLO Sput1 Sput2 St1 St2 Ast1 Ast2 Ast3 AstM MarsNLO
    {100, {  3,   3,   3,  5,    3,    5,  0,  0,   0,   0,   0,   0 }},
    {115, {  5,   5,   5,  5,   10,    3,  3,  0,   0,   0,   0,   0 }},
    {118, {  5,   5,   5,  0,    0,    5,  5,  0,   0,   0,   0,   0 }},
    {121, { 10,   5,   5,  0,    0,    5,  5,  0,   0,   0,   0,   0 }},
    {146, {  2,   1,   3,  0,    0,    1,  2,  5,   5,   5,   0,   0 }},
    {153, {  0,   0,   5,  0,    0,    0,  0, 15,  10,  10,   0,   0 }},
    {156, {  0,   0,   0,  0,    0,    0,  0, 10,  10,  10,   0,   0 }},
    {170, {  0,   0,   5,  0,    0,    0,  0, 10,  10,  10,   0,   0 }},
    {176, {  0,   0,   5,  0,    0,    0,  0, 10,  10,  10,   0,   0 }},
    {182, {  0,   0,   0,  0,    0,    0,  0, 10,  10,  10,   0,   0 }},
    {190, {  0,   0,   0,  0,    0,    0,  0,  0,   0,   0,  10,  10 }},
};

const std::array<const char*, 7> kBonusKeys = {
    "bns.SMoneyImg", "bns.MMoneyImg", "bns.BMoneyImg", "bns.VBMoneyImg",
    "bns.SFuelImg", "bns.MFuelImg", "bns.RepairImg"};

// This table covers all three stages and names each segment that the obstacle and decor tables
// name. A new segment in one of those needs a row here too, or its pick-up list will be empty. Row
// 4 becomes the list 20, 7, 2 once its zeros are dropped. The fullest rows, such as 115, add up to
// 59, which leaves 41 for drawing nothing.
const ChanceRow<7> kBonuses[] = {
    //       SMoney MMoney BMoney VBMoney SFuel MFuel Repair
    {  0, {  0,     0,     0,     0,      0,    0,    0 }},
    {  4, { 20,     0,     0,     0,      7,    0,    2 }},
    { 10, { 20,     0,     0,     0,      7,    0,    3 }},
    { 15, { 30,     1,     0,     0,      5,    0,    3 }},
    { 20, { 35,     3,     0,     0,      7,    0,    4 }},
    { 26, { 35,     5,     0,     0,      7,    0,    4 }},
    { 33, { 20,     5,     0,     0,      7,    0,    8 }},
    { 40, { 20,     5,     0,     0,      5,    0,    8 }},
    { 46, { 30,    10,     1,     0,      7,    0,    5 }},
    { 53, { 30,    10,     3,     0,      4,    1,    5 }},
    { 60, { 30,     8,     5,     0,      4,    1,    5 }},
    { 67, { 30,     4,     5,     1,      4,    1,    2 }},
    { 73, { 30,     4,     5,     1,      4,    1,    6 }},
    { 80, { 20,     4,     5,     1,      4,    1,    6 }},
    { 87, { 30,     4,     2,     2,      2,    1,    3 }},
    { 94, { 30,     4,     2,     2,      2,    1,    3 }},
    {100, { 30,    10,     5,     2,      4,    1,    6 }},
    {115, { 30,    10,     6,     2,      4,    1,    6 }},
    {118, { 20,    10,     6,     2,      4,    1,    6 }},
    {121, { 30,    10,     6,     2,      4,    1,    6 }},
    {146, { 30,    10,     6,     2,      4,    1,    6 }},
    {153, { 30,    10,     6,     2,      4,    1,    6 }},
    {156, { 20,    10,     6,     2,      4,    1,    6 }},
    {170, { 30,    10,     6,     2,      4,    1,    6 }},
    {176, { 30,    10,     6,     2,      4,    1,    6 }},
    {182, { 30,    10,     6,     2,      4,    1,    6 }},
    {190, { 30,    10,     6,     2,      4,    1,    6 }},
    {200, { 20,     3,    12,     2,      0,    0,    6 }},
};

// Entries are copied as written, in the order a draw walks them, and a 0 would not be filtered out
// here. The near layer of row 20 adds up to 2 + 1 + 3 + 3 = 9, so 91 draws in 100 yield nothing.
// An empty list makes its layer draw nothing at all, as in the front layer from 46 up to 176.
const DecorRow kDecor[] = {
    //  segment, far layer, near layer, front layer
    {4,
     {{"lib.dec.Skyfr6Img", 1}, {"BigNCloud_3Img", 1}, {"BigNCloud_5Img", 1}},
     {{"lib.dec.Skyfr6Img", 1}, {"BigNCloud_5Img", 1}, {"BigNCloud_4Img", 1}},
     {{"BigNCloud_2Img", 1}, {"lib.dec.Skyfr6Img", 1}, {"BigNCloud_5Img", 1}}},
    {10,
     {{"BigNCloud_5Img", 2}, {"lib.dec.Skyfr6Img", 2}, {"lib.dec.Skyfr5Img", 2}},
     {{"BigNCloud_5Img", 2}, {"lib.dec.Skyfr6Img", 2}, {"lib.dec.Skyfr5Img", 2}},
     {{"BigNCloud_5Img", 2}, {"lib.dec.Skyfr6Img", 2}, {"lib.dec.Skyfr5Img", 2}}},
    {15,
     {{"BigNCloud_4Img", 3}, {"BigNCloud_5Img", 2}, {"lib.dec.Skyfr5Img", 2}},
     {{"BigNCloud_4Img", 3}, {"BigNCloud_6Img", 3}, {"lib.dec.Skyfr5Img", 2}},
     {{"BigNCloud_4Img", 3}, {"BigNCloud_6Img", 3}, {"lib.dec.Skyfr5Img", 2}}},
    {20,
     {{"BigNCloud_4Img", 2}, {"BigNCloud_6Img", 2}, {"lib.dec.Skyfr5Img", 3}},
     {{"BigNCloud_4Img", 2}, {"BigNCloud_6Img", 1}, {"lib.dec.Skyfr5Img", 3}, {"lib.dec.Skyfr6Img", 3}},
     {{"BigNCloud_4Img", 2}, {"BigNCloud_6Img", 2}, {"lib.dec.Skyfr5Img", 3}}},
    {26,
     {{"BigNCloud_3Img", 2}, {"BigNCloud_4Img", 3}, {"BigNCloud_6Img", 2}},
     {{"BigNCloud_3Img", 1}, {"BigNCloud_4Img", 2}, {"BigNCloud_6Img", 3}},
     {{"BigNCloud_3Img", 1}, {"BigNCloud_4Img", 2}, {"BigNCloud_6Img", 3}}},
    {33,
     {{"lib.dec.HighObl_1Img", 1}, {"lib.dec.HighObl_2Img", 2}, {"lib.dec.HighObl_3Img", 1}},
     {{"lib.dec.HighObl_1Img", 1}, {"lib.dec.HighObl_2Img", 2}, {"lib.dec.HighObl_3Img", 1}},
     {{"lib.dec.HighObl_1Img", 1}, {"lib.dec.HighObl_2Img", 2}, {"lib.dec.HighObl_3Img", 1}}},
    {40,
     {{"lib.dec.HighObl_1Img", 1}, {"lib.dec.HighObl_2Img", 2}, {"lib.dec.HighObl_3Img", 1}},
     {{"lib.dec.HighObl_1Img", 1}, {"lib.dec.HighObl_2Img", 2}, {"lib.dec.HighObl_3Img", 1}},
     {{"lib.dec.HighObl_1Img", 1}, {"lib.dec.HighObl_2Img", 2}, {"lib.dec.HighObl_3Img", 1}}},
    {46,
     {{"lib.dec.HighObl_1Img", 2}, {"lib.dec.HighObl_2Img", 1}, {"lib.dec.HighObl_3Img", 1}},
     {{"lib.dec.HighObl_1Img", 2}, {"lib.dec.HighObl_2Img", 1}, {"lib.dec.HighObl_3Img", 1}},
     {}},
    {53,
     {{"lib.dec.HighObl_1Img", 3}, {"lib.dec.HighObl_2Img", 1}, {"lib.dec.HighObl_3Img", 2}},
     {},
     {}},
    {60,
     {{"lib.dec.HighObl_3Img", 1}, {"lib.dec.HighObl_2Img", 1}},
     {},
     {}},
    {146,
     {{"lib.dec.SpF8Img", 1}, {"lib.dec.SpF5Img", 2}, {"lib.dec.SpF6Img", 2}, {"lib.dec.SpF7Img", 1}},
     {{"lib.dec.SpF6Img", 1}, {"lib.dec.SpF8Img", 2}, {"lib.dec.SpF5Img", 3}},
     {}},
    {153,
     {{"lib.dec.SpF8Img", 1}, {"lib.dec.SpF5Img", 2}, {"lib.dec.SpF6Img", 3}, {"lib.dec.SpF7Img", 3}},
     {{"lib.dec.SpF6Img", 2}, {"lib.dec.SpF8Img", 1}, {"lib.dec.SpF5Img", 2}},
     {}},
    {156,
     {{"lib.dec.SpF8Img", 4}, {"lib.dec.SpF5Img", 3}, {"lib.dec.SpF6Img", 2}, {"lib.dec.SpF7Img", 1}},
     {{"lib.dec.SpF6Img", 4}, {"lib.dec.SpF8Img", 3}, {"lib.dec.SpF5Img", 2}},
     {}},
    {170,
     {{"lib.dec.SpF8Img", 2}, {"lib.dec.SpF5Img", 2}, {"lib.dec.SpF6Img", 2}, {"lib.dec.SpF7Img", 2}},
     {{"lib.dec.SpF6Img", 2}, {"lib.dec.SpF8Img", 2}, {"lib.dec.SpF5Img", 2}},
     {}},
    {176,
     {{"lib.dec.SpF8Img", 3}, {"lib.dec.SpF5Img", 2}, {"lib.dec.SpF6Img", 1}, {"lib.dec.SpF7Img", 5}},
     {{"lib.dec.SpF6Img", 3}, {"lib.dec.SpF8Img", 2}, {"lib.dec.SpF5Img", 1}},
     {}},
    {200,
     {{"lib.dec.Mf5Img", 5}, {"lib.dec.Mf4Img", 10}},
     {{"lib.dec.Mfr8Img", 5}, {"lib.dec.Mfr7Img", 5}, {"lib.dec.Mf6Img", 5}, {"lib.dec.Mf7Img", 5}},
     {{"lib.dec.MN2Img", 5}, {"lib.dec.Mfr6Img", 5}, {"lib.dec.Mfr7Img", 5}, {"lib.dec.Mf7Img", 5}}},
};

// clang-format on

template <std::size_t N, std::size_t R>
void fillFrom(LevelPartData::Table& table, std::int32_t segment, const std::array<const char*, N>& keys,
              const ChanceRow<N> (&rows)[R]) {
    // The scan does not stop at the first match. Should two rows name the same segment, their
    // chances merge: a later positive number replaces the earlier one, while a later 0 changes
    // nothing.
    for (const auto& row : rows) {
        if (row.segment != segment) {
            continue;
        }
        for (std::size_t i = 0; i < N; ++i) {
            // A 0 has to be left out rather than stored, because `draw` picks an entry whose
            // chance is at least the remainder, and a fraction of exactly 0 would pick a leading
            // entry of chance 0.
            if (row.chances[i] > 0) {
                LevelPartData::set(table, keys[i], row.chances[i]);
            }
        }
    }
}

// Replaces all three layers at once, so the last of several rows for a segment would win. A
// segment without a row leaves the part's lists as they are, which is empty for a fresh part:
// segment 67 does not take over the decor of segment 60.
void fillDecor(LevelPartData& part, std::int32_t segment) {
    for (const auto& row : kDecor) {
        if (row.segment == segment) {
            part.decorFar.assign(row.far.begin(), row.far.end());
            part.decorNear.assign(row.near.begin(), row.near.end());
            part.decorFront.assign(row.front.begin(), row.front.end());
        }
    }
}

/// The segments of [first, last) that some row of the tables above names, rising.
std::vector<std::int32_t> segmentsBetween(std::int32_t first, std::int32_t last) {
    // The set gives both the rising order and one entry per segment: 4 is named by the sky,
    // pick-up and decor tables and is kept once.
    std::set<std::int32_t> found;
    const auto take = [&](std::int32_t segment) {
        // Half open, so 100 counts as space and not as sky.
        if (segment >= first && segment < last) {
            found.insert(segment);
        }
    };
    for (const auto& row : kSkyObstacles) {
        take(row.segment);
    }
    for (const auto& row : kSpaceObstacles) {
        take(row.segment);
    }
    for (const auto& row : kBonuses) {
        take(row.segment);
    }
    for (const auto& row : kDecor) {
        take(row.segment);
    }
    return {found.begin(), found.end()};
}

}  // namespace

const std::vector<std::int32_t>& Level::definedSegments(const std::string& stage) {
    return definedSegments(FlightStage::idOf(stage));
}

// All three lists are built on the first call, whichever stage it asks for, and the returned
// references stay valid until the program exits. `kDecor` contains strings and is set up at run
// time during start-up, so a static initialiser in another source file must not call this: it
// could run before that table exists.
const std::vector<std::int32_t>& Level::definedSegments(StageId stage) {
    static const std::vector<std::int32_t> sky = segmentsBetween(SKY_FIRST, SPACE_FIRST);
    static const std::vector<std::int32_t> space = segmentsBetween(SPACE_FIRST, MARS_FIRST);
    static const std::vector<std::int32_t> mars = segmentsBetween(MARS_FIRST, AFTER_MARS);
    if (stage == StageId::Sky) {
        return sky;
    }
    // Every stage other than sky and space ends here, `StageId::None` included, and gets the Mars
    // list.
    return stage == StageId::Space ? space : mars;
}

// Builds a new part from the rows that name exactly `n`; it neither walks down nor caches. For 10
// it yields four obstacles, three pick-ups and three entries per decor layer. For 11 no row
// matches, and the result is a part with empty lists, not null, so a caller has to settle on a
// defined segment first. The draw counts keep the defaults of the class.
std::shared_ptr<LevelPartData> Level::buildPart(std::int32_t n) {
    auto part = std::make_shared<LevelPartData>();
    fillFrom(part->obstacles, n, kSkyObstacleKeys, kSkyObstacles);
    fillFrom(part->obstacles, n, kSpaceObstacleKeys, kSpaceObstacles);
    fillFrom(part->bonuses, n, kBonusKeys, kBonuses);
    fillDecor(*part, n);
    return part;
}

}  // namespace velmorra
