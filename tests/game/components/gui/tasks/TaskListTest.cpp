#include "game/components/gui/tasks/TaskList.h"

#include <gtest/gtest.h>

#include "platform/core/Run.h"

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

}  // namespace
}  // namespace velmorra
