#include "info/challenges/ChallengeTypes.h"

#include "info/challenges/BaseChallenge.h"

namespace velmorra {

const ChallengeTypes& ChallengeTypes::game() {
    // One entry per kind: types.add("race", [](const XMLData& row) { return ...; });
    static const ChallengeTypes types;
    return types;
}

std::shared_ptr<BaseChallenge> ChallengeTypes::make(const std::string& type, const XMLData& row) const {
    const auto found = _makers.find(type);
    return found == _makers.end() ? nullptr : found->second(row);
}

}  // namespace velmorra
