#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Geometry.h"

namespace host {

class HeadlessHost;

/// A seeded random player that looks for what breaks the game. It taps anywhere or, mostly, on what
/// can be touched (so that it gets past the menus into flights and their results), holds, drags and
/// lifts fingers, tilts the device, presses back and escape, leaves the app and returns, and answers
/// alerts. Some flights it flies steadily, boost held and nose up, with fewer stray touches, so that it
/// also reaches the later stages. After every step it checks the state: sound numbers, and no screen
/// that cannot be left.
/// The same seed on the same game plays the same steps.
class Monkey {
  public:
    Monkey(HeadlessHost& host, std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Plays at least `frames` frames; "" or the first fault found, with its frame and the last steps.
    std::string play(std::int64_t frames);
    /// What the play went through: frames, steps, flights started, results reached, screens and stages
    /// seen.
    nlohmann::ordered_json report() const;

  private:
    struct Finger {
        int id;
        platform::Point screen;
    };

    void step();
    void randomAction();
    /// At a flight's start: whether to fly it steadily; at its end, back to plain play.
    void chooseFlying(bool started);
    void tapTouchable();
    void tapAnywhere();
    void holdTouchable();
    void moveOrLift();
    void tilt();
    void leaveAndReturn();
    void answerAlert();
    void liftAll();
    /// "" or what is wrong with the state after the step.
    std::string check();
    void note(std::string step);

    int below(int bound);
    double between(double low, double high);
    platform::Point randomScenePoint();
    void touch(platform::Point scene);

    HeadlessHost& _host;
    std::mt19937_64 _random;
    std::vector<Finger> _held;
    int _nextFinger;
    std::deque<std::string> _trail;

    std::int64_t _frames = 0;
    std::int64_t _steps = 0;
    std::int64_t _framesAtLastCheck = 0;
    std::int64_t _framesUntouchable = 0;
    std::int64_t _framesSameScene = 0;
    std::string _scene;
    bool _rocketStarted = false;
    bool _steady = false;
    bool _resultShown = false;
    std::int64_t _flights = 0;
    std::int64_t _results = 0;
    std::int64_t _alerts = 0;
    std::int64_t _exitsAsked = 0;
    std::set<std::string> _screens;
    /// The stages flown in: sky, space, Mars.
    std::set<std::string> _stages;
};

}  // namespace host
