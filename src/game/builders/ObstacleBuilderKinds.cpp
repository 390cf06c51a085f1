/*
 * Fills the builder's table of obstacle kinds and refreshes the parts of it that depend on the
 * player's profile. The constructor turns each constant line into a `Kind`, then adds to the few
 * that need attachers or their own damping, and appends the group rows and the rows without a
 * factory. `prepair` reads achievements, part stats and hint flags, and writes them into the same
 * table and two members that obstacle creation reads. Until it has run, no hits are counted, no
 * reward is set and no kind has a hint.
 */
#include <array>
#include <utility>

#include "game/builders/ObstacleBuilder.h"
#include "game/components/forObjects/WorldLinks.h"
#include "game/components/gui/radar/RadarObject.h"
#include "info/IngameHelpManager.h"
#include "info/RocketInfo.h"
#include "info/parts/PartStats.h"
#include "platform/core/Numbers.h"
#include "platform/core/Run.h"
#include "upg_ach_game/player/Achievement.h"
#include "upg_ach_game/player/AchievementManager.h"

namespace velmorra {

namespace {

using Kind = ObstacleBuilder::Kind;
using F = ObstacleBuilder::Factory;
constexpr unsigned ALLY = ObstacleBuilder::kAlly;
constexpr unsigned UFO = ObstacleBuilder::kUfo;
constexpr unsigned SENSOR = ObstacleBuilder::kSensor;
constexpr unsigned MIRROR = ObstacleBuilder::kDirRand;

constexpr std::int32_t OBSTACLE = RadarObject::OBSTACLE;
constexpr std::int32_t SPEED_UP = RadarObject::SPEED_UP;
constexpr std::int32_t SHOCK = RadarObject::SHOCK;

/// One line of the kinds table; a dash in the table is 0 or "".
struct Line {
    // Plain literals and numbers let the table be constexpr; `Kind` owns strings and vectors, so
    // `kindOf` copies each line into one.
    const char* key;
    const char* art;
    // The table fills these by position. Reordering them without moving the columns would still
    // compile and quietly swap, say, weight and shock.
    double damage, weight, shock, stabilize, drift;
    const char* sound;
    std::int32_t radar;
    unsigned flags;
};

// Every kind that `_createSimpleObst` makes. An empty art means the key itself; MIRROR kinds pick the
// art + "R" half the time and then drift the other way.
// clang-format off
constexpr Line kLines[] = {
    // key                   art             damage weight shock stabilize drift sound            radar     flags
    {"obs.ZondImg",          "",              3,     8,     5,    0.8,      0,    "",              OBSTACLE, ALLY},
    {"obs.HelicImg",         "",              6,     18,    5,    0.8,      0.3,  "HelicopterSnd", OBSTACLE, ALLY | MIRROR},
    {"obs.PlaneImg",         "",              6,     22,    5,    0.3,      0.5,  "PlaneSnd",      OBSTACLE, ALLY | MIRROR},
    {"obs.AirshipImg",       "",              4,     35,    5,    0.8,      0.1,  "",              OBSTACLE, ALLY | MIRROR},
    {"obs.ShtormImg",        "",              0,     5,     0,    0,        0,    "",              SHOCK,    SENSOR},
    {"obs.NLO1Img",          "",              8,     30,    10,   1,        0,    "UFOSnd",        OBSTACLE, UFO},
    {"obs.NLOTargetImg",     "",              800,   30,    10,   1,        0,    "UFOSnd",        OBSTACLE, 0},
    {"obs.NLOInfoImg",       "obs.NLO1Img",   8,     40,    10,   1,        0,    "UFOSnd",        OBSTACLE, 0},
    {"obs.NLO2Img",          "",              8,     30,    10,   1,        0,    "UFOSnd",        OBSTACLE, UFO},
    {"obs.NLOImg",           "",              7,     40,    18,   1,        0,    "UFOSnd",        OBSTACLE, UFO},
    {"obs.MarsNLOImg",       "",              8,     24,    15,   1,        0,    "UFOSnd",        OBSTACLE, UFO},
    {"obs.Sputnik1Img",      "",              6,     18,    5,    0,        0,    "",              OBSTACLE, ALLY},
    {"obs.Sputnik2Img",      "",              6,     24,    5,    0,        0,    "",              OBSTACLE, ALLY},
    {"obs.Station1Img",      "",              8,     120,   5,    0,        0,    "",              OBSTACLE, ALLY},
    {"obs.Station2Img",      "",              8,     140,   5,    0,        0,    "",              OBSTACLE, ALLY},
    {"obs.AsteroidMImg",     "",              10,    120,   15,   0,        0,    "",              OBSTACLE, 0},
    {"obs.Asteroid1Img",     "",              10,    250,   8,    0,        0,    "",              OBSTACLE, 0},
    {"obs.Asteroid2img",     "",              10,    180,   8,    0,        0,    "",              OBSTACLE, 0},
    {"obs.Asteroid3Img",     "",              10,    120,   8,    0,        0,    "",              OBSTACLE, 0},
    {"obs.SpeedUPImg",       "",              1,     90,    0,    0,        0,    "AccelSnd",      SPEED_UP, 0},
};
// clang-format on

/// The speed gate's body hardly turns.
constexpr double kSpeedGateAngularDamping = 335;

/// Which kinds carry which in-flight hint until its flag is set, in the order they are looked at.
const std::array<std::pair<const char*, const char*>, 5> kHints = {{
    {"obs.AirshipImg", IngameHelpManager::BIG_OBST},
    {"obs.HelicImg", IngameHelpManager::SM_OBST},
    {"obs.PlaneImg", IngameHelpManager::SM_OBST},
    {"obs.ShtormImg", IngameHelpManager::SHTORM},
    {"obs.SpeedUPImg", IngameHelpManager::SPEEDUP},
}};

constexpr const char* kInvincible = "ach_invincible";

// Damping, body size, attachers and hint have no column and keep their zero or empty defaults,
// which obstacle creation takes as not set.
Kind kindOf(const Line& line) {
    Kind kind;
    kind.func = F::Simple;
    // "obs.NLOInfoImg" names other art and is drawn as "obs.NLO1Img"; the other lines leave this
    // empty and use their key.
    kind.img = *line.art != '\0' ? line.art : line.key;
    kind.damage = line.damage;
    kind.weight = line.weight;
    kind.shock = line.shock;
    kind.stabilize = line.stabilize;
    kind.horSpeed = line.drift;
    kind.sound = line.sound;
    kind.radar = line.radar;
    kind.flags = line.flags;
    return kind;
}

bool achieved(const char* id) {
    // A profile without achievements, or one that does not know the id, counts as not achieved.
    const auto& achievements = RocketInfo::info().ach;
    const auto found = achievements ? achievements->getAchievementById(id) : nullptr;
    return found && found->isComplete();
}

bool hintSeen(const char* key) {
    const auto& hints = RocketInfo::info().ingHelp;
    // Without a hint list, or without an entry for the key, the hint counts as unseen and will be
    // shown.
    if (!hints) {
        return false;
    }
    const auto flag = hints->data.find(key);
    return flag != hints->data.end() && flag->second;
}

}  // namespace

ObstacleBuilder::ObstacleBuilder() {
    for (const Line& line : kLines) {
        obstacles.emplace(line.key, kindOf(line));
    }
    // Indexing creates a blank row when the key is not there, so these keys must match the table's
    // spelling exactly; a mistyped one would put the attacher on a row that makes nothing.
    obstacles["obs.ShtormImg"].compFunc = {&ObstacleBuilder::addAnimOnCollide};
    Kind& gate = obstacles["obs.SpeedUPImg"];
    gate.angDump = kSpeedGateAngularDamping;
    gate.compFunc = {&ObstacleBuilder::addSpeedUp};

    // A group row has no art or weight of its own; `_createRandObst` picks from `obj`, and each
    // entry has to be the key of a Simple row to yield an entity.
    Kind asteroids;
    asteroids.func = F::Random;
    asteroids.obj = {"obs.Asteroid1Img", "obs.Asteroid2img", "obs.Asteroid3Img"};
    asteroids.min = 2;
    asteroids.max = 3;
    obstacles.emplace("randAst", asteroids);
    Kind multi;
    multi.func = F::Multi;
    obstacles.emplace("mutliAst", multi);
    // These keys are known but have no factory, so `createObstacle` returns null for them.
    obstacles.emplace("obs.GravInImg", Kind{});
    obstacles.emplace("obs.GravOutImg", Kind{});
}

ObstacleBuilder& ObstacleBuilder::instance() {
    return platform::Run::current().single<ObstacleBuilder>();
}

void ObstacleBuilder::prepair() {
    // Once the achievement is complete, new obstacles no longer carry the component that reports
    // object hits.
    _addOnObjHit = !achieved(kInvincible);
    // A fraction is cut off, and a result of 0 means UFO kinds get no reward component.
    _addOnUFOHit = platform::toInt32(WorldLinks::partStat(PartStats::UFO_REWARD));
    for (const auto& [key, hint] : kHints) {
        // Written in both cases, so a hint left from an earlier flight is cleared once its flag is
        // set. The helicopter and the plane share one flag and fall silent together.
        obstacles[key].ingHelp = hintSeen(hint) ? "" : hint;
    }
}

std::string ObstacleBuilder::_next() {
    // Counts up before use, so the first unnamed obstacle is "obst1".
    return std::to_string(++next);
}

}  // namespace velmorra
