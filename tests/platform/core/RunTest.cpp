#include "platform/core/Run.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace platform {
namespace {

struct Counter {
    int value = 0;
};

/// Looks up a Counter while it is torn down, as a single that refers to another does.
struct Watcher {
    ~Watcher() { sawCounter = Run::current().find<Counter>() != nullptr; }
    static inline bool sawCounter = true;
};

TEST(RunTest, AnObjectFoundOnceIsNotFoundAfterItLeaves) {
    platform::Run run;
    run.single<Counter>().value = 7;
    ASSERT_EQ(run.find<Counter>()->value, 7);  // now remembered

    run.drop<Counter>();
    EXPECT_EQ(run.find<Counter>(), nullptr);

    auto replacement = std::make_shared<Counter>();
    replacement->value = 9;
    run.install(replacement);
    EXPECT_EQ(run.find<Counter>(), replacement.get());
}

TEST(RunTest, ANewRunDoesNotSeeTheLastRunsObjects) {
    // Runs made one after the other on the stack take the same address.
    std::optional<platform::Run> run;
    run.emplace();
    run->single<Counter>().value = 3;
    ASSERT_EQ(run->find<Counter>()->value, 3);
    run.reset();

    run.emplace();
    EXPECT_EQ(run->find<Counter>(), nullptr);
    EXPECT_EQ(run->single<Counter>().value, 0);
}

TEST(RunTest, AnObjectTornDownBeforeAnotherIsGoneForIt) {
    {
        platform::Run run;
        run.single<Counter>();
        ASSERT_NE(run.find<Counter>(), nullptr);
        run.single<Watcher>();  // newer, so torn down first, while the counter is still there
    }
    EXPECT_TRUE(Watcher::sawCounter);
    {
        platform::Run run;
        run.single<Watcher>();
        run.single<Counter>();  // newer, so already gone when the watcher looks
        ASSERT_NE(run.find<Counter>(), nullptr);
    }
    EXPECT_FALSE(Watcher::sawCounter);
}

}  // namespace
}  // namespace platform
