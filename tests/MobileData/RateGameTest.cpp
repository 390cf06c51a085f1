// The rating prompt over real relaunches on one record folder: when it is due, what its answers do,
// and how a damaged record is taken.

#include "MobileData/RateGame.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "MobileData/PhoneFixture.h"
#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"

namespace velmorra {
namespace {

constexpr std::int64_t kDay = host::ManualCalendar::kMillisecondsPerDay;
constexpr const char* kPromptTitle = "Rate Us!";

// Each test plays a series of launches: relaunch() starts a new run on the same folder, and
// start() does the counting. The launch made by SetUp counts for nothing until start() is called.
class RateGameTest : public testing::PhoneFixture {
  protected:
    /// One launch's part of the start-up: count, then show when due.
    std::shared_ptr<RateGame> start() {
        auto rate = std::make_shared<RateGame>();
        rate->Init();
        rate->ShowRate();
        return rate;
    }
    // False both when no alert is waiting and when the waiting one has another title.
    bool prompted() const {
        auto waiting = alerts->waiting();
        return waiting && waiting->title() == kPromptTitle;
    }
    nlohmann::json onDisk() const {
        std::ifstream in(folder / "RateGame.json");
        // With exceptions turned off, a missing or broken file gives a discarded value instead of
        // throwing.
        return nlohmann::json::parse(in, nullptr, false);
    }
    void answer(int button) {
        ASSERT_TRUE(alerts->answer(button));
        deliverEvents();
    }
};

TEST_F(RateGameTest, CountsLaunchesAndDaysForwardsAndPromptsFromTheThirdLaunch) {
    struct Launch {
        std::int64_t day;
        int launchCount;
        int daysCount;
        bool prompt;
    };
    // The third launch falls on the day after the first: that is day 2, and the prompt is due.
    const Launch launches[] = {
        {0, 0, 1, false}, {0, 2, 1, false}, {1, 3, 2, true}, {1, 4, 2, true}, {9, 5, 10, true}};
    const std::int64_t first = today;
    for (const Launch& launch : launches) {
        // Has to be set before relaunch(), which copies it into the new launch's calendar.
        today = first + launch.day * kDay;
        relaunch();
        auto rate = start();
        EXPECT_EQ(rate->launchCount(), launch.launchCount) << "day " << launch.day;
        EXPECT_EQ(rate->DaysCount(), launch.daysCount) << "day " << launch.day;
        EXPECT_EQ(prompted(), launch.prompt) << "launch " << launch.launchCount;
    }
    // Ending the run flushes the pending record, so the file holds the last count. Its date is
    // still that of the first launch.
    end();
    const nlohmann::json record = onDisk();
    EXPECT_EQ(record["date"], first);
    EXPECT_EQ(record["launchCount"], 5);
    EXPECT_EQ(record["Firstime"], false);
}

TEST_F(RateGameTest, TheFirstLaunchWritesItsRecordAtOnce) {
    start();
    EXPECT_FALSE(prompted());
    // Read while the run is still going, so the record cannot have come from the flush at its end.
    const nlohmann::json record = onDisk();
    EXPECT_EQ(record["launchCount"], 1);
    EXPECT_EQ(record["date"], today);
    EXPECT_EQ(record["GameRated"], false);
}

TEST_F(RateGameTest, AskLaterNeedsTwoMoreLaunches) {
    // Declared outside the loop so that the RateGame which showed the prompt is still alive when
    // the answer is delivered.
    std::shared_ptr<RateGame> rate;
    for (int launch = 0; launch < 3; ++launch) {
        relaunch();
        rate = start();
    }
    ASSERT_TRUE(prompted());
    answer(RateGame::kAskLaterButton);

    relaunch();
    // The count was 3 when the prompt was answered and now reads 2, as on the launch after a first
    // one. The prompt is due again at 3.
    EXPECT_EQ(start()->launchCount(), 2);
    EXPECT_FALSE(prompted());
    relaunch();
    EXPECT_EQ(start()->launchCount(), 3);
    EXPECT_TRUE(prompted());
}

TEST_F(RateGameTest, RateOpensTheStorePageAndThePromptNeverComesBack) {
    std::shared_ptr<RateGame> rate;
    for (int launch = 0; launch < 3; ++launch) {
        relaunch();
        rate = start();
    }
    ASSERT_TRUE(prompted());
    answer(RateGame::kRateButton);
    EXPECT_EQ(calls().back(), "link.open market://details?id=com.quorbeck.velmorra");

    // By count alone these launches would all prompt, being past the third; the stored rating is
    // what holds the prompt back.
    for (int launch = 0; launch < 3; ++launch) {
        relaunch();
        EXPECT_TRUE(start()->GameRated());
        EXPECT_FALSE(prompted());
    }
}

TEST_F(RateGameTest, ADismissedPromptChangesNothing) {
    std::shared_ptr<RateGame> rate;
    for (int launch = 0; launch < 3; ++launch) {
        relaunch();
        rate = start();
    }
    answer(platform::Alert::kDismissed);
    relaunch();
    // The count simply runs on from 3 to 4, so the prompt is due again at the very next launch.
    EXPECT_EQ(start()->launchCount(), 4);
    EXPECT_TRUE(prompted());
}

TEST_F(RateGameTest, ADamagedRecordCountsAsAFirstLaunch) {
    // Three kinds of damage: text that is not JSON, a date that is a string, and a launch count
    // that is a string.
    for (const char* damaged :
         {"{not json", R"({"date": "yesterday", "launchCount": 7, "GameRated": false,
                                 "Firstime": false})",
          R"({"date": 1, "launchCount": "many", "GameRated": false, "Firstime": false})"}) {
        // Ended before the file is written: relaunch() calls end() again, but with no run left it
        // flushes nothing over the damaged record.
        end();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "RateGame.json") << damaged;
        relaunch();
        auto rate = start();
        EXPECT_EQ(rate->launchCount(), 0) << damaged;
        EXPECT_FALSE(prompted());
        // The damaged file has been replaced by a first launch's record, which holds 1 while
        // launchCount() still reads 0.
        EXPECT_EQ(onDisk()["launchCount"], 1) << damaged;
    }
}

TEST_F(RateGameTest, TheCountReachesTheDiskWhenTheAppGoesToTheBackground) {
    auto first = start();
    relaunch();
    auto second = start();
    // Only the first launch writes at once. The second launch's count is still pending, so the
    // file keeps the old value until the broadcast below.
    EXPECT_EQ(onDisk()["launchCount"], 1);
    platform::Event background(platform::Event::DEACTIVATE);
    platform::EventDispatcher::broadcast(background);
    EXPECT_EQ(onDisk()["launchCount"], 2);
}

}  // namespace
}  // namespace velmorra
