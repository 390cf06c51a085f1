/*
 * Turns the `type` text of a table row into a challenge object by way of a map from type names to
 * maker functions. The makers are instances of one template, and each hands the whole row to its
 * class's constructor, which reads the attributes it needs.
 */
#include "info/challenges/ChallengeTypes.h"

#include "info/challenges/BaseChallenge.h"
#include "info/challenges/BlackHoleChallange.h"
#include "info/challenges/CargoChallange.h"
#include "info/challenges/CosmoMissileChallange.h"
#include "info/challenges/CosmoRaceChallange.h"
#include "info/challenges/GatherInfoChallange.h"
#include "info/challenges/MissileChallange.h"
#include "info/challenges/RaceChallange.h"
#include "info/challenges/ReturnChallange.h"
#include "info/challenges/SpeedRaceBaseChallenge.h"
#include "info/challenges/WeakCargoChallange.h"

namespace velmorra {

namespace {
// Works for a class that derives from BaseChallenge and can be constructed from a row.
template <class Challenge>
std::shared_ptr<BaseChallenge> maker(const XMLData& row) {
    return std::make_shared<Challenge>(row);
}
}  // namespace

const ChallengeTypes& ChallengeTypes::game() {
    // Filled on the first call and shared by later ones; the language runs this initialiser once
    // even if threads arrive together.
    static const ChallengeTypes types = [] {
        ChallengeTypes made;
        made.add("race", maker<RaceChallange>);
        made.add("cargo", maker<CargoChallange>);
        made.add("info", maker<GatherInfoChallange>);
        // Builds the same class as `info`, so a change to that class reaches rows of either type.
        made.add("Cinfo", maker<GatherInfoChallange>);
        made.add("weakCargo", maker<WeakCargoChallange>);
        made.add("return", maker<ReturnChallange>);
        made.add("missile", maker<MissileChallange>);
        made.add("Cmissile", maker<CosmoMissileChallange>);
        made.add("blackHole", maker<BlackHoleChallange>);
        made.add("speedrace", maker<SpeedRaceBaseChallenge>);
        made.add("cosmrace", maker<CosmoRaceChallange>);
        return made;
    }();
    return types;
}

std::shared_ptr<BaseChallenge> ChallengeTypes::make(const std::string& type, const XMLData& row) const {
    // The match is exact, case included: `cinfo` finds nothing. `find` also leaves the map
    // untouched, where `[]` would add an empty maker.
    const auto found = _makers.find(type);
    return found == _makers.end() ? nullptr : found->second(row);
}

}  // namespace velmorra
