#include "game/components/gui/tasks/TaskList.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Run.h"
#include "platform/display/MovieClip.h"

namespace velmorra {
namespace {

TEST(TaskListTest, TasksKeepTheirOrderAndAnIdAlreadyListedIsUpdatedInPlace) {
    platform::Run run;
    TaskList list("Waypoints");
    list.addTask("chp0", "Waypoint 1");
    list.addTask("chp1", "Waypoint 2");
    list.addTask("chp0", "First waypoint", true);
    ASSERT_EQ(list.tasks().size(), 2U);
    EXPECT_EQ(list.tasks()[0]->text(), "First waypoint");
    EXPECT_TRUE(list.tasks()[0]->done());
    list.setTaskComplete("chp1", true);
    list.setTaskComplete("nothing", true);
    EXPECT_TRUE(list.task("chp1")->done());
    list.setTaskComplete("chp1", false);
    EXPECT_FALSE(list.task("chp1")->done());
}

TEST(TaskListTest, AFailedListHasNoLinesAndLaterMarksDoNothing) {
    platform::Run run;
    TaskList list("Return");
    list.addTask("alt", "Reach 100k ft");
    list.addTask("land", "Land the rocket");
    list.setFailed();
    EXPECT_TRUE(list.isFailed());
    EXPECT_TRUE(list.tasks().empty());
    list.setTaskComplete("alt", true);
    EXPECT_EQ(list.task("alt"), nullptr);
}

// The done mark rests on its "off" frame and stops at the end of "on"; asked again for the section it
// shows, it must stay put rather than play on from its stop into the other section.
TEST(TaskListTest, ADoneMarkAskedForTheSectionItShowsStaysPut) {
    platform::Run run;
    platform::AssetLibrary::instance().load(VELMORRA_ASSET_DIR);
    const auto mark = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::AssetLibrary::instance().create("TaskListDoneMov"));
    ASSERT_TRUE(mark);
    ASSERT_EQ(mark->currentLabel(), "off");
    mark->stop();  // as its first frame's script leaves it once shown

    showDoneMark(*mark, false);
    EXPECT_FALSE(mark->isPlaying());
    EXPECT_EQ(mark->currentLabel(), "off");

    showDoneMark(*mark, true);
    EXPECT_TRUE(mark->isPlaying());
    EXPECT_EQ(mark->currentLabel(), "on");

    mark->gotoAndStop(mark->totalFrames());
    showDoneMark(*mark, true);
    EXPECT_FALSE(mark->isPlaying()) << "a tick already shown is not played again";

    showDoneMark(*mark, false);
    EXPECT_EQ(mark->currentLabel(), "off");
}

}  // namespace
}  // namespace velmorra
