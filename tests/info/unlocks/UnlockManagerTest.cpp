/*
 * Checks that an unlock key opens once, reaches the store with a save and is closed again by a
 * load without one, and how unusual stored values are read. A key goes from locked (0) to unlocked
 * but not yet announced (1) to announced (2).
 */
#include "info/unlocks/UnlockManager.h"

#include <gtest/gtest.h>

#include "info/ProfileFixture.h"
#include "info/unlocks/UnlockKeys.h"

namespace velmorra {
namespace {

using Unlocks = ProfileFixture;

TEST_F(Unlocks, KeysOpenOnceAndReachTheStoreOnlyWithASave) {
    UnlockManager& keys = *profile().unlocks;
    EXPECT_TRUE(keys.isLocked("x"));
    EXPECT_EQ(stored("x"), Value(0));
    keys.unlock(UnlockKeys::UP_BOOST);
    keys.unlock(UnlockKeys::UP_BOOST);
    EXPECT_EQ(keys.keyInfo(UnlockKeys::UP_BOOST).state, UnlockKeyInfo::STATE_UNLOCKED_MSG);
    // Reads the store again, where the key has not been saved as open.
    profile().load();
    EXPECT_TRUE(keys.isLocked(UnlockKeys::UP_BOOST)) << "dropped with the abandoned flight";
    keys.unlock(UnlockKeys::UP_BOOST);
    profile().save();
    EXPECT_EQ(stored(UnlockKeys::UP_BOOST), Value(1));
    EXPECT_EQ(stored("x"), Value(0));
    launch();
    EXPECT_FALSE(profile().unlocks->isLocked(UnlockKeys::UP_BOOST));
}

TEST_F(Unlocks, StoredStatesReadAsTheyCan) {
    writeSave(R"({"a": 2, "b": "1", "c": 9, "d": -3, "e": true})");
    launch();
    UnlockManager& keys = *profile().unlocks;
    keys.unlock("a");
    EXPECT_EQ(keys.keyInfo("a").state, UnlockKeyInfo::STATE_UNLOCKED) << "an announced key stays announced";
    EXPECT_TRUE(keys.isLocked("b")) << "a text is no state";
    // 9 and -3 lie outside the known states and count as already announced.
    for (const char* odd : {"c", "d"}) {
        EXPECT_EQ(keys.keyInfo(odd).state, UnlockKeyInfo::STATE_UNLOCKED)
            << odd << ": any number but 0 opens";
    }
    EXPECT_TRUE(keys.isLocked("e"));
}

}  // namespace
}  // namespace velmorra
