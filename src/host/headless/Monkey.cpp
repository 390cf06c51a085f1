/*
 * Plays the game through a HeadlessHost as a random player and reports the first fault it meets.
 * The play loop alternates step, which does one random action and runs some frames, with check,
 * which takes a snapshot of the state, counts what was reached and returns a text when something
 * is wrong. The random choices all draw from one seeded generator, so adding, dropping or
 * reordering a draw changes everything a given seed does afterwards. Fingers left down are kept in
 * a list with their last position, so that they can be moved and lifted later. The frame counters
 * and the "was started" and "was shown" flags carry over from one check to the next, because
 * flights, results and dead ends only show as changes between steps.
 */
#include "host/headless/Monkey.h"

#include "host/headless/HeadlessHost.h"
#include "host/headless/RecordingAlerts.h"
#include "host/headless/RecordingSystem.h"
#include "host/headless/StateChecks.h"
#include "host/headless/Touchables.h"
#include "platform/app/StateRegistry.h"
#include "platform/device/Alert.h"
#include "platform/display/Stage.h"

namespace host {

namespace {

/// The monkey's finger numbers start far above the driver's, so the two never share a finger.
constexpr int kFirstFinger = 1'000'000;
constexpr std::size_t kMostFingersHeld = 3;
// By the limits below, which take 9,000 frames for five minutes, 30 frames are one second and the
// 90 of an absence three.
constexpr int kLongestStepFrames = 30;
constexpr int kLongestAwayFrames = 90;
/// Readings of the accelerometer, in g: a little past a device held on its side.
constexpr double kMostTilt = 1.2;
/// Five minutes of play with nothing on the display to touch and no alert to answer: a dead end.
constexpr std::int64_t kMostFramesUntouchable = 9'000;
/// Fifty minutes of play on one screen, in one phase, whatever was touched: a screen that cannot be left.
constexpr std::int64_t kMostFramesSameScene = 90'000;
// Steps kept for the fault message; older ones are dropped.
constexpr std::size_t kTrailSteps = 12;
constexpr int kOneSteadyFlightIn = 3;
constexpr const char* kBoostButton = "Bmove";

using Json = nlohmann::ordered_json;

// Gives the field as JSON text, so a string keeps its quotes. A missing field and one that holds
// null both read "null".
std::string textOf(const Json& state, const char* field) {
    const auto found = state.find(field);
    return found == state.end() ? "null" : found->dump();
}

/// The screen and the phase of the flight: what a player would call "where I am".
std::string sceneOf(const Json& state) {
    const auto rocket = state.find("rocket");
    // The is_object test has to come before value(), which throws on anything but an object.
    const bool started = rocket != state.end() && rocket->is_object() && rocket->value("started", false);
    // The text is compared as a whole to tell whether the scene changed, and is also shown in
    // fault messages. A state with nothing but the screen "menu" gives: "menu" help null paused
    // null result null stage null flying no.
    return textOf(state, "screen") + " help " + textOf(state, "help") + " paused " + textOf(state, "paused") +
           " result " + textOf(state, "result") + " stage " + textOf(state, "stage") + " flying " +
           (started ? "yes" : "no");
}

bool flagOf(const Json& state, const char* field) {
    const auto found = state.find(field);
    return found != state.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

Monkey::Monkey(HeadlessHost& host, std::uint64_t seed)
    : _host(host), _random(seed), _nextFinger(kFirstFinger) {}

// Uses the host, so the host must outlive the monkey.
Monkey::~Monkey() {
    liftAll();
}

// A number from 0 to bound - 1; bound must be above zero, since it is the divisor. The standard
// fixes the output of mt19937_64 but not that of uniform_int_distribution, so the plain remainder
// keeps a seed's play the same across standard libraries.
int Monkey::below(int bound) {
    return static_cast<int>(_random() % static_cast<std::uint64_t>(bound));
}

double Monkey::between(double low, double high) {
    // 53 random bits give every double of [0, 1) the same chance, in every build.
    constexpr double kUnit = 1.0 / static_cast<double>(std::uint64_t{1} << 53);
    return low + (high - low) * static_cast<double>(_random() >> 11) * kUnit;
}

platform::Point Monkey::randomScenePoint() {
    const platform::Stage& stage = _host.stage();
    // Braces evaluate from left to right, so x takes the first draw and y the second with every
    // compiler; arguments in parentheses would have no such order.
    return {between(0.0, stage.stageWidth()), between(0.0, stage.stageHeight())};
}

void Monkey::note(std::string step) {
    _trail.push_back(std::to_string(_host.frameCount()) + " " + std::move(step));
    if (_trail.size() > kTrailSteps) {
        _trail.pop_front();
    }
}

void Monkey::touch(platform::Point scene) {
    platform::Stage& stage = _host.stage();
    const platform::Point screen = stage.sceneToScreen(scene);
    // A fresh number for each tap keeps it apart from the fingers still held. Down and up follow
    // at once, with no frame run between them.
    const int finger = _nextFinger++;
    stage.fingerDown(finger, screen.x, screen.y);
    stage.fingerUp(finger, screen.x, screen.y);
}

void Monkey::tapTouchable() {
    const std::vector<Touchable> touchables = touchablesOn(_host.stage());
    if (touchables.empty()) {
        tapAnywhere();
        return;
    }
    const Touchable& chosen =
        touchables[static_cast<std::size_t>(below(static_cast<int>(touchables.size())))];
    note("tap " + chosen.name);
    touch(chosen.scene);
}

void Monkey::tapAnywhere() {
    const platform::Point scene = randomScenePoint();
    note("tap-at " + std::to_string(scene.x) + " " + std::to_string(scene.y));
    touch(scene);
}

void Monkey::holdTouchable() {
    // At the limit the action turns into a move or a lift, so the number of held fingers stays at
    // three or fewer.
    if (_held.size() >= kMostFingersHeld) {
        moveOrLift();
        return;
    }
    const std::vector<Touchable> touchables = touchablesOn(_host.stage());
    // One press in four goes to a random point even when something can be touched. With an empty
    // list the draw is skipped.
    const bool anywhere = touchables.empty() || below(4) == 0;
    // Drawn even when a touchable then replaces it, so both cases use up the same numbers here.
    platform::Point scene = randomScenePoint();
    std::string name = "anywhere";
    if (!anywhere) {
        const Touchable& chosen =
            touchables[static_cast<std::size_t>(below(static_cast<int>(touchables.size())))];
        scene = chosen.scene;
        name = chosen.name;
    }
    note("press " + name);
    const Finger finger{_nextFinger++, _host.stage().sceneToScreen(scene)};
    _held.push_back(finger);
    _host.stage().fingerDown(finger.id, finger.screen.x, finger.screen.y);
}

void Monkey::moveOrLift() {
    if (_held.empty()) {
        tapAnywhere();
        return;
    }
    const auto index = static_cast<std::size_t>(below(static_cast<int>(_held.size())));
    Finger& finger = _held[index];
    platform::Stage& stage = _host.stage();
    // One time in three the finger is dragged, otherwise it is lifted. The new position is stored,
    // because the later lift is sent from there.
    if (below(3) == 0) {
        finger.screen = stage.sceneToScreen(randomScenePoint());
        note("drag finger " + std::to_string(finger.id));
        stage.fingerMove(finger.id, finger.screen.x, finger.screen.y);
        return;
    }
    note("release finger " + std::to_string(finger.id));
    // Copied first: erase moves the later elements down or ends this one, so the reference no
    // longer stands for the lifted finger.
    const Finger lifted = finger;
    _held.erase(_held.begin() + static_cast<std::ptrdiff_t>(index));
    stage.fingerUp(lifted.id, lifted.screen.x, lifted.screen.y);
}

void Monkey::liftAll() {
    for (const Finger& finger : _held) {
        _host.stage().fingerUp(finger.id, finger.screen.x, finger.screen.y);
    }
    _held.clear();
}

void Monkey::tilt() {
    const platform::Acceleration reading{between(-kMostTilt, kMostTilt), between(-kMostTilt, kMostTilt),
                                         between(-kMostTilt, kMostTilt)};
    note("tilt");
    _host.tilt(reading);
}

void Monkey::leaveAndReturn() {
    const int away = 1 + below(kLongestAwayFrames);
    note("focus off for " + std::to_string(away));
    _host.focus(false);
    _host.runFrames(away);
    // Time away counts as play. With the step's own frames, one step can take up to 90 + 30 = 120
    // frames.
    _frames += away;
    _host.focus(true);
}

void Monkey::answerAlert() {
    const std::shared_ptr<platform::Alert> alert = _host.alerts().waiting();
    if (!alert) {
        return;
    }
    const int buttons = static_cast<int>(alert->buttons().size());
    // With two buttons the draw is 0 to 2 and the choice -1, 0 or 1. The added one also keeps the
    // bound above zero for an alert without buttons.
    const int choice = below(buttons + 1) - 1;  // -1: closed without a button
    note("answer " + alert->title() + " with " + std::to_string(choice));
    _host.alerts().answer(choice < 0 ? platform::Alert::kDismissed : choice);
    ++_alerts;
}

// Acts only on a change: it compares the new value with _rocketStarted, so check must call it
// before it stores that value.
void Monkey::chooseFlying(bool started) {
    if (started && !_rocketStarted && below(kOneSteadyFlightIn) == 0) {
        _steady = true;
        note("steady flight");
        _host.steer(0.0);
        for (const Touchable& each : touchablesOn(_host.stage())) {
            // With three fingers already down the button is not pressed, and the flight is steered
            // without it. A finger put down here joins the held ones, so a later action can drag
            // or lift it like the others.
            if (each.name == kBoostButton && _held.size() < kMostFingersHeld) {
                const Finger finger{_nextFinger++, _host.stage().sceneToScreen(each.scene)};
                _held.push_back(finger);
                _host.stage().fingerDown(finger.id, finger.screen.x, finger.screen.y);
            }
        }
    } else if (!started && _steady) {
        _steady = false;
        _host.steer(std::nullopt);
    }
}

void Monkey::step() {
    constexpr int kPercent = 100;
    constexpr int kSteadyActions = 3;
    // In a steady flight only about 3 steps in 100 act; the others just let frames pass. Outside
    // one, the test stops at the first half and draws nothing.
    if (!_steady || below(kPercent) < kSteadyActions) {
        randomAction();
    }
    const int frames = 1 + below(kLongestStepFrames);
    _host.runFrames(frames);
    _frames += frames;
    ++_steps;
    // A player who said yes to leaving the game is taken to have changed their mind, so the play goes on.
    if (_host.system().exitRequested()) {
        _host.system().forgetExitRequest();
        ++_exitsAsked;
    }
}

// Shares of the actions, in percent: taps on what can be touched 45, taps anywhere 8, presses 8, drags
// and lifts 10, tilts 7, back 4, escape 3, leaving the app 2, answering an alert 5; the rest only wait.
void Monkey::randomAction() {
    constexpr int kPercent = 100;
    // Each bound below is the sum of the shares so far: a roll of 45 to 52 is the 8 percent of
    // taps anywhere, and 92 to 99 does nothing.
    const int roll = below(kPercent);
    if (roll < 45) {
        tapTouchable();
    } else if (roll < 53) {
        tapAnywhere();
    } else if (roll < 61) {
        holdTouchable();
    } else if (roll < 71) {
        moveOrLift();
    } else if (roll < 78) {
        // The roll is spent all the same, but a steady flight gets no random reading.
        if (!_steady) {
            tilt();
        }
    } else if (roll < 82) {
        note("key back");
        _host.key(platform::Key::Back);
    } else if (roll < 85) {
        note("key escape");
        _host.key(platform::Key::Escape);
    } else if (roll < 87) {
        leaveAndReturn();
    } else if (roll < 92) {
        answerAlert();
    }
}

std::string Monkey::check() {
    const Json state = platform::Run::current().single<platform::StateRegistry>().snapshot();
    // An unsound state ends the check before the counters and the steady flight are touched.
    if (std::string why = unsoundPartOf(state); !why.empty()) {
        return why;
    }
    if (const auto screen = state.find("screen"); screen != state.end() && screen->is_string()) {
        _screens.insert(screen->get<std::string>());
    }
    const auto rocket = state.find("rocket");
    const bool started = rocket != state.end() && rocket->is_object() && rocket->value("started", false);
    if (const auto stage = state.find("stage"); started && stage != state.end() && stage->is_string()) {
        _stages.insert(stage->get<std::string>());
    }
    chooseFlying(started);
    // Counts only the step on which the flight begins, not each step of it; results are counted
    // the same way below.
    _flights += started && !_rocketStarted ? 1 : 0;
    _rocketStarted = started;
    const bool result = flagOf(state, "result");
    _results += result && !_resultShown ? 1 : 0;
    _resultShown = result;

    // Taken from the total, so frames spent away from the app are included.
    const std::int64_t stepFrames = _frames - _framesAtLastCheck;
    _framesAtLastCheck = _frames;
    // A waiting alert counts as something to do, because answerAlert can close it even with no
    // touchable on the stage.
    const bool canAct = !touchablesOn(_host.stage()).empty() || _host.alerts().waiting() != nullptr;
    _framesUntouchable = canAct ? 0 : _framesUntouchable + stepFrames;
    if (_framesUntouchable > kMostFramesUntouchable) {
        return "nothing to touch for " + std::to_string(_framesUntouchable) + " frames at " + sceneOf(state);
    }
    const std::string scene = sceneOf(state);
    // A changed scene starts again at 0, so the frames of the step that brought the change are not
    // counted for it.
    _framesSameScene = scene == _scene ? _framesSameScene + stepFrames : 0;
    _scene = scene;
    if (_framesSameScene > kMostFramesSameScene) {
        return "stuck for " + std::to_string(_framesSameScene) + " frames at " + scene;
    }
    return {};
}

// The end is counted from the frames already played, so repeated calls go on from each other. Only
// whole steps are played: a last step begun one frame short of the end can overshoot it by 119.
// With zero frames nothing is played and the result is "".
std::string Monkey::play(std::int64_t frames) {
    const std::int64_t end = _frames + frames;
    while (_frames < end && !_host.exitRequested()) {
        step();
        if (std::string why = check(); !why.empty()) {
            std::string trail;
            for (const std::string& line : _trail) {
                trail += "; " + line;
            }
            // Both ways out lift the held fingers and give up the steering, so neither is left on
            // the host after play returns.
            liftAll();
            _host.steer(std::nullopt);
            return "frame " + std::to_string(_host.frameCount()) + ": " + why + " (last steps" + trail + ")";
        }
    }
    liftAll();
    _host.steer(std::nullopt);
    return {};
}

// Totals since the monkey was made, not since the last play. The JSON type keeps the fields in the
// order they are set here, and the sets come out sorted.
Json Monkey::report() const {
    Json report = Json::object();
    report["frames"] = _frames;
    report["steps"] = _steps;
    report["flights"] = _flights;
    report["results"] = _results;
    report["alerts"] = _alerts;
    report["exits"] = _exitsAsked;
    report["screens"] = _screens;
    report["stages"] = _stages;
    return report;
}

}  // namespace host
