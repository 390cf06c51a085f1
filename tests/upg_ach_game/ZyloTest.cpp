/*
 * Checks how the static Zylo access point makes its parts on first use, keeps them, and swaps them
 * when new factories are set. The profile is the delicate one, because loading it calls code that
 * may ask for the profile again. Each test opens a Run before touching this shared state.
 */
#include "upg_ach_game/Zylo.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Run.h"
#include "upg_ach_game/BaseSounds.h"
#include "upg_ach_game/ZyloConstructor.h"
#include "upg_ach_game/player/PlayerInfo.h"
#include "upg_ach_game/player/Statistic.h"

namespace velmorra {
namespace {

/// A factory whose statistics read the profile while it is being loaded.
struct PeekingConstructor : ZyloConstructor {
    std::shared_ptr<PlayerInfo> seenDuringLoad;
    int profilesMade = 0;
    std::shared_ptr<PlayerInfo> playerInfo() override {
        ++profilesMade;
        return ZyloConstructor::playerInfo();
    }
    // Runs while the outer playerInfo() call is still loading. The inner call must find the
    // profile already kept; if it were kept after loading, the inner call would make a second one
    // and load that in turn.
    std::shared_ptr<Statistic> statistic() override {
        seenDuringLoad = Zylo::playerInfo();
        return ZyloConstructor::statistic();
    }
};

TEST(Zylo, DefaultsAreMadeOnFirstReadAndKept) {
    platform::Run run;
    BaseSounds* first = &Zylo::sounds();
    EXPECT_EQ(&Zylo::sounds(), first);
    ZyloConstructor* factory = &Zylo::constructor();
    EXPECT_EQ(&Zylo::constructor(), factory);

    auto given = std::make_shared<BaseSounds>();
    Zylo::setFactories(std::make_shared<ZyloConstructor>(), given);
    EXPECT_EQ(&Zylo::sounds(), given.get());
    EXPECT_NE(&Zylo::constructor(), factory);
    Zylo::setFactories(std::make_shared<ZyloConstructor>(), nullptr);
    EXPECT_NE(&Zylo::sounds(), given.get()) << "a null set leaves the next read to make a silent one";
}

TEST(Zylo, TheProfileIsKeptBeforeItsFirstLoad) {
    platform::Run run;
    auto factory = std::make_shared<PeekingConstructor>();
    Zylo::setFactories(factory, nullptr);
    const auto profile = Zylo::playerInfo();
    EXPECT_EQ(factory->seenDuringLoad, profile);
    EXPECT_EQ(Zylo::playerInfo(), profile);
    EXPECT_EQ(factory->profilesMade, 1);
}

}  // namespace
}  // namespace velmorra
