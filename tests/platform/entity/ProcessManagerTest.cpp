/*
 * Checks how the process manager turns the time handed to each frame into ticks, and in what order
 * it calls things: scheduled calls that are due, then ticked objects by priority, then framed
 * objects. Most tests register probes that write to one log and compare the log frame by frame.
 * The others cover changes made while a pass is running, owners that go away, and stops with
 * several reasons, where running resumes only when the last reason is lifted.
 */
#include "platform/entity/ProcessManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/core/Run.h"
#include "platform/entity/Entity.h"
#include "platform/entity/Recorder.h"

namespace {

using entitytest::FrameProbe;
using entitytest::Log;
using entitytest::Probe;
using platform::Entity;
using platform::ProcessManager;
using platform::StopReason;
using std::chrono::microseconds;

class ProcessManagerTest : public ::testing::Test {
  protected:
    std::shared_ptr<Probe> ticked(const std::string& label, double priority = 0.0) {
        auto made = std::make_shared<Probe>(log, label, priority);
        pm.addTicked(made);
        // The manager does not keep its objects alive, so without this a probe whose returned
        // pointer is dropped would lapse before its first frame.
        keep.push_back(made);
        return made;
    }
    std::shared_ptr<FrameProbe> framed(const std::string& label) {
        auto made = std::make_shared<FrameProbe>(log, label);
        pm.addFramed(made);
        keep.push_back(made);
        return made;
    }
    // Leaves the log as it is, so lines add up over frames, unlike frameLog, which starts from an
    // empty one.
    void frame() { pm.advance(ProcessManager::kTick); }
    /// Runs one frame and gives what it logged.
    Log frameLog(ProcessManager::Duration elapsed = ProcessManager::kTick) {
        log->clear();
        pm.advance(elapsed);
        return *log;
    }

    // Declared before pm, and members are built in that order, so the run exists when the manager
    // is first asked for.
    platform::Run run;
    ProcessManager& pm = ProcessManager::instance();
    std::shared_ptr<Log> log = std::make_shared<Log>();
    // Pointers to void can own both kinds of probe, and still destroy each one properly.
    std::vector<std::shared_ptr<void>> keep;
};

TEST_F(ProcessManagerTest, HigherPriorityFirstEqualPrioritiesInRegistrationOrderThenFrames) {
    framed("f1");
    ticked("a");
    ticked("input", std::numeric_limits<double>::max());
    ticked("b");
    ticked("boosters", 1.0);
    ticked("late", -1.0);
    ticked("controller", 2.0);
    framed("f2");
    // "a" and "b" have equal priority and keep their order of registration. "f1" was registered
    // before anything else and still waits for the ticked objects.
    EXPECT_EQ(frameLog(), (Log{"input", "controller", "boosters", "a", "b", "late", "frame f1", "frame f2"}));
}

TEST_F(ProcessManagerTest, ATickRunsOnlyOnceAWholeTickHasBuiltUpAndLeftoverIsSpentOnePerFrame) {
    ticked("t");
    framed("f");
    // 20 ms is less than a tick of 33.33 ms, so the framed object runs without a tick.
    EXPECT_EQ(frameLog(microseconds(20000)), (Log{"frame f"}));
    EXPECT_EQ(frameLog(microseconds(20000)), (Log{"t", "frame f"}));  // 40 ms built up
    // 6.67 ms were left over, plus 100 ms now; one tick is spent and 73.33 ms remain.
    EXPECT_EQ(frameLog(3 * ProcessManager::kTick), (Log{"t", "frame f"}));
    // 6.67 ms + 2 ticks left: one tick in each of the next two frames, then only the remainder.
    EXPECT_EQ(frameLog(microseconds(0)), (Log{"t", "frame f"}));
    EXPECT_EQ(frameLog(microseconds(0)), (Log{"t", "frame f"}));
    EXPECT_EQ(frameLog(microseconds(0)), (Log{"frame f"}));
    EXPECT_EQ(frameLog(microseconds(26667)), (Log{"t", "frame f"}));  // 6666.67 + 26667 >= 33333.33
}

TEST_F(ProcessManagerTest, AHostHandingOneTickPerFrameGetsExactlyOneTickPerFrame) {
    ticked("t");
    // A tick is not a whole number of microseconds, so rounding in the build-up could fall short
    // and leave some frame without its tick; a long run would show that.
    constexpr int kFrames = 3000;
    for (int i = 0; i < kFrames; ++i) {
        frame();
    }
    EXPECT_EQ(pm.tickCount(), kFrames);
    EXPECT_EQ(std::count(log->begin(), log->end(), "t"), kFrames);
}

TEST_F(ProcessManagerTest, ObjectsRegisteredDuringAPassJoinAtTheNextTick) {
    auto first = ticked("first");
    std::shared_ptr<Probe> joined;
    std::shared_ptr<FrameProbe> joinedFrame;
    first->onTickDo = [&](Probe&) {
        // Runs in each tick, so the guard keeps the pair from being registered twice.
        if (!joined) {
            joined = std::make_shared<Probe>(log, "joined", 100.0);
            joinedFrame = std::make_shared<FrameProbe>(log, "joined");
            pm.addTicked(joined);
            pm.addFramed(joinedFrame);
        }
    };
    ticked("second");
    // The new framed object waits too, although the frame pass comes after the tick that
    // registered it.
    EXPECT_EQ(frameLog(), (Log{"first", "second"}));
    EXPECT_EQ(frameLog(), (Log{"joined", "first", "second", "frame joined"}));
}

TEST_F(ProcessManagerTest, ObjectsRemovedInAPassAreNotCalledAgainAndLapseWithTheirOwner) {
    auto first = ticked("first");
    auto second = ticked("second");
    framed("f");
    first->onTickDo = [&](Probe&) { pm.removeTicked(second.get()); };
    EXPECT_EQ(frameLog(), (Log{"first", "frame f"}));
    // Clearing keep and both local pointers leaves the probes without owners; nothing is
    // unregistered by hand.
    keep.clear();
    first.reset();
    second.reset();
    EXPECT_EQ(frameLog(), Log{});
}

TEST_F(ProcessManagerTest, ARegistrationRemovedBeforeItJoinsNeverRuns) {
    auto first = ticked("first");
    auto withdrawn = std::make_shared<Probe>(log, "withdrawn");
    first->onTickDo = [&](Probe&) {
        pm.addTicked(withdrawn);
        pm.removeTicked(withdrawn.get());
    };
    frame();
    // The second frame is the one that matters, since an object registered in the first would join
    // here.
    EXPECT_EQ(frameLog(), (Log{"first"}));
}

TEST_F(ProcessManagerTest, ScheduledCallsRunWhenDueBeforeTheTickedObjectsAndLapseWithTheirOwner) {
    ticked("t");
    auto owner = std::make_shared<int>(7);
    auto doomed = std::make_shared<int>(0);
    pm.schedule(owner, 0.0, [&](int& value) { log->push_back("now " + std::to_string(value)); });
    // Three ticks make 100 ms, so it runs in the third frame and not in a fourth.
    pm.schedule(owner, 0.1, [&](int&) { log->push_back("in 0.1 s"); });  // exactly three ticks
    // A delay shorter than a tick is over within the first one, so it runs there, after the call
    // due at once.
    pm.schedule(owner, 0.005, [&](int&) { log->push_back("in 5 ms"); });
    pm.schedule(doomed, 0.0, [&](int&) { log->push_back("doomed"); });
    doomed.reset();

    EXPECT_EQ(frameLog(), (Log{"now 7", "in 5 ms", "t"}));
    EXPECT_EQ(frameLog(), (Log{"t"}));
    EXPECT_EQ(frameLog(), (Log{"in 0.1 s", "t"}));
    EXPECT_EQ(pm.scheduledCount(), 0u);
}

TEST_F(ProcessManagerTest, ADelayZeroCallMadeInATickRunsAtTheStartOfTheNext) {
    auto t = ticked("t");
    auto owner = std::make_shared<int>(0);
    t->onTickDo = [&](Probe&) {
        // The count already includes the running tick, so this holds in the first tick and
        // schedules just once.
        if (pm.tickCount() == 1) {
            pm.schedule(owner, 0.0, [&](int&) { log->push_back("deferred"); });
        }
    };
    EXPECT_EQ(frameLog(), (Log{"t"}));
    EXPECT_EQ(frameLog(), (Log{"deferred", "t"}));
}

TEST_F(ProcessManagerTest, CancelledCallsDoNotRun) {
    auto owner = std::make_shared<int>(0);
    pm.schedule(owner, 0.0, [&](int&) { log->push_back("cancelled"); });
    // The owner is still alive, so it is the cancelling and not a lapse that keeps the call from
    // running.
    pm.cancelScheduled(owner.get());
    EXPECT_EQ(frameLog(), Log{});
}

TEST_F(ProcessManagerTest, TicksRunOnlyWhileNoStopIsInForceAndTheFirstFrameAfterAStartRunsNothing) {
    ticked("t");
    framed("f");
    pm.stop(StopReason::Pause);
    // Two reasons now hold at once, and each has to be lifted by its own start.
    pm.stop(StopReason::Transfer);
    EXPECT_EQ(frameLog(), Log{});
    pm.start(StopReason::Transfer);  // the pause still holds
    EXPECT_FALSE(pm.isRunning());
    EXPECT_EQ(frameLog(), Log{});
    pm.start(StopReason::HelpPage);  // not in force: nothing changes
    EXPECT_EQ(frameLog(), Log{});
    pm.start(StopReason::Pause);
    EXPECT_TRUE(pm.isRunning());
    EXPECT_EQ(frameLog(10 * ProcessManager::kTick), Log{});  // time spent stopped is not made up
    EXPECT_EQ(frameLog(), (Log{"t", "frame f"}));
    EXPECT_EQ(frameLog(), (Log{"t", "frame f"}));
    // A start with no stop in force must not bring another empty first frame, so the next frame
    // runs as usual.
    pm.start(StopReason::Pause);  // already running: harmless
    EXPECT_EQ(frameLog(), (Log{"t", "frame f"}));
}

TEST_F(ProcessManagerTest, AStopInMidTickLetsTheRestOfTheFrameRun) {
    auto stopper = ticked("stopper");
    ticked("after");
    framed("f");
    stopper->onTickDo = [&](Probe&) { pm.stop(StopReason::HelpPage); };
    // The stop takes effect from the next frame; this one is finished, with its framed objects.
    EXPECT_EQ(frameLog(), (Log{"stopper", "after", "frame f"}));
    EXPECT_EQ(frameLog(), Log{});
}

TEST_F(ProcessManagerTest, RegisteringWhileStoppedLiftsNoStop) {
    ticked("flight");
    frame();
    pm.stop(StopReason::Pause);
    // A menu opened on the pause window registers its component.
    auto menu = Entity::create();
    menu->addComponent(std::make_shared<Probe>(log, "menu"), "menu");
    // Initializing the entity registers its component with the manager, which must not set it
    // running again.
    menu->initialize("menu");
    framed("message");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frameLog(), Log{});
    }
    EXPECT_TRUE(pm.isStoppedBy(StopReason::Pause));

    pm.stop(StopReason::HelpPage);
    ticked("help");
    pm.start(StopReason::Pause);
    EXPECT_FALSE(pm.isRunning()) << "the help page still holds";
    EXPECT_EQ(frameLog(), Log{});
    EXPECT_EQ(frameLog(), Log{});

    pm.start(StopReason::HelpPage);
    EXPECT_EQ(frameLog(), Log{});  // the first frame after a start
    // What was registered during the stops was not lost: it joins behind "flight" in the order of
    // registration, with the framed object last.
    EXPECT_EQ(frameLog(), (Log{"flight", "menu", "help", "frame message"}));
    menu->destroy();
}

TEST_F(ProcessManagerTest, ComponentsJoinAndLeaveWithTheirEntity) {
    auto entity = Entity::create();
    entity->addComponent(std::make_shared<Probe>(log, "ticks"), "ticks");
    entity->addComponent(std::make_shared<FrameProbe>(log, "draws"), "draws");
    // The entity is not initialized yet, so its components are not registered and nothing runs.
    EXPECT_EQ(frameLog(), Log{});
    entity->initialize("e");
    EXPECT_EQ(frameLog(), (Log{"ticks", "frame draws"}));
    entity->removeComponent("draws");
    EXPECT_EQ(frameLog(), (Log{"ticks"}));
    entity->destroy();
    EXPECT_EQ(frameLog(), Log{});
}

}  // namespace
