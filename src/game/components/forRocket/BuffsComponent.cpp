#include "game/components/forRocket/BuffsComponent.h"

namespace velmorra {

void BuffsComponent::addBuff(const std::shared_ptr<BuffData>& buff) {
    boosts.push_back(buff);
    buff->applyBuff();
}

void BuffsComponent::onTick(double /*tickSeconds*/) {
    // Backwards, so that entries can leave during the walk.
    for (auto i = boosts.size(); i-- > 0;) {
        const auto buff = boosts[i];
        --buff->count;
        if (buff->count <= 0) {
            buff->removeBuff();
            boosts.erase(boosts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace velmorra
