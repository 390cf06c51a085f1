/*
 * Works out the pose a child's keys give it on a frame. The key in force is either taken as it
 * stands or mixed with the next one by an eased share of the time between them. heldSpan answers
 * the reverse question, on which frames a key's own pose shows, and must agree with heldAt. Both
 * rely on keys sorted by frame.
 */
#include "platform/display/ChildKeys.h"

#include <algorithm>
#include <cmath>

namespace platform::child_keys {

namespace {

constexpr double kFullTurn = 360.0;
constexpr double kHalfTurn = 180.0;

// Points into the key itself, so the pose's text is valid only while that key stays in place.
const std::string* textOf(const ChildKey& key) {
    return key.text ? &*key.text : nullptr;
}

ChildPose poseOf(const ChildKey& key) {
    return {key.x, key.y, key.scaleX, key.scaleY, key.rotation, key.alpha, key.tint, textOf(key)};
}

double eased(Easing easing, double t) {
    switch (easing) {
        case Easing::In:
            return t * t;
        case Easing::Out:
            return t * (2.0 - t);
        case Easing::InOut:
            return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
        case Easing::Linear:
            break;
    }
    return t;
}

/// The turn from one angle to another: the short way round, plus whole extra turns.
double turnBetween(double from, double to, int extraTurns) {
    // fmod keeps the sign of the difference: from 350 to 10 gives -340, which becomes +20 below.
    double delta = std::fmod(to - from, kFullTurn);
    if (delta > kHalfTurn) {
        delta -= kFullTurn;
    } else if (delta < -kHalfTurn) {
        delta += kFullTurn;
    }
    return delta + kFullTurn * extraTurns;
}

}  // namespace

std::pair<int, int> heldSpan(const ChildDefinition& child, int lastFrame, std::size_t k) {
    const std::vector<ChildKey>& keys = child.keys;
    if (keys.empty()) {
        return {child.firstFrame, lastFrame};
    }
    const int from = k == 0 ? child.firstFrame : std::max(keys[k].frame, child.firstFrame);
    int to = lastFrame;
    if (k + 1 < keys.size()) {
        // With keys on frames 1 and 10, key 0 holds 1 to 9 untweened, but only frame 1 when
        // tweened.
        to = std::min(to, keys[k].tweened ? keys[k].frame : keys[k + 1].frame - 1);
    }
    return {from, to};
}

ChildPose poseAt(const std::vector<ChildKey>& keys, std::size_t k, int frame) {
    const ChildKey& key = keys[k];
    if (heldAt(keys, k, frame)) {
        return poseOf(key);
    }
    const ChildKey& next = keys[k + 1];
    // heldAt has ruled out the last key and the key's own frame, so a next key exists. Halfway
    // between keys on 1 and 11, frame 6 gives 0.5, which Easing::In turns into 0.25.
    const double t = eased(key.easing, static_cast<double>(frame - key.frame) / (next.frame - key.frame));
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(key.x, next.x),
            mix(key.y, next.y),
            mix(key.scaleX, next.scaleX),
            mix(key.scaleY, next.scaleY),
            key.rotation + turnBetween(key.rotation, next.rotation, key.extraTurns) * t,
            mix(key.alpha, next.alpha),
            key.tint.mixed(next.tint, t),
            textOf(key)};
}

ChildPose poseAt(const std::vector<ChildKey>& keys, int frame) {
    return keys.empty() ? ChildPose{} : poseAt(keys, keyAt(keys, frame, 0), frame);
}

}  // namespace platform::child_keys
