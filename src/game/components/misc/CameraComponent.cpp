/*
 * Computes the scene's zoom and position each tick from the body's position and velocity. Speed
 * gives one factor that drives both zoom and look-ahead; the head sweep then adds its offset, and
 * a lower bound is applied to y. The zoom has to be set before that bound, which reads it back
 * from the scene.
 */
#include "game/components/misc/CameraComponent.h"

#include <cmath>

#include "game/builders/RocketBuilder.h"
#include "game/events/GameEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/Entity.h"
#include "platform/entity/Scene.h"
#include "platform/physics/PhysicsBodyComponent.h"
#include "settings/GameSettings.h"
#include "upg_ach_game/Zylo.h"

namespace velmorra {

namespace {
/// Where the camera looks on the head clip: its centre, as a share of the clip's height above its y.
constexpr double kHeadPoint = 0.5 - GameSettings::HEAD_CENTER_OFFSET;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
}  // namespace

CameraComponent::CameraComponent() : offsetY(GameSettings::CAMERA_Y_OFFSET) {}

bool CameraComponent::headOffset(platform::Point bodyCentre, double rotationDegrees,
                                 platform::Point& offset) const {
    const auto& head = RocketBuilder::state().headImg;
    if (!head) {
        return false;
    }
    // A point on the body's own vertical axis. At 90 degrees a localY of -100 turns into (100, 0),
    // so a head above the origin ends up to its right.
    const double localY = head->y() - kHeadPoint * head->height();
    const double angle = rotationDegrees * kRadiansPerDegree;
    // The point (0, localY) turned with the body, relative to its origin.
    const platform::Point turned{-localY * std::sin(angle), localY * std::cos(angle)};
    // Dereferenced unchecked: onTick has already made sure the body exists.
    const platform::Point origin = _body.get(*this)->position();
    offset = {origin.x + turned.x - bodyCentre.x, origin.y + turned.y - bodyCentre.y};
    return true;
}

void CameraComponent::onTick(double) {
    const auto body = _body.get(*this);
    const auto scene = platform::Scene::current();
    if (!body || !scene) {
        return;
    }
    const platform::Point p = body->position();
    const platform::Point v = body->linearVelocity();
    const double s = std::hypot(v.x, v.y);
    // Runs from 0 at rest towards 1 without reaching it, so the zoom stays above 0. When s equals
    // CAMERA_ZOOM_MOD, k is 0.5: zoom 0.5 and a look-ahead of 280 px.
    const double k = s / (GameSettings::CAMERA_ZOOM_MOD + s);
    const platform::Point look =
        s > 0 ? platform::Point{v.x / s * LOOK_AHEAD * k, v.y / s * LOOK_AHEAD * k} : platform::Point{0, 0};
    scene->setZoom(1 - k);

    platform::Point head{0, 0};
    bool ready = false;
    if (moveToHead) {
        _progress += SWEEP_STEP;
        platform::Point offset;
        if (headOffset(body->worldCenter(), body->rotation(), offset)) {
            const double length = std::hypot(offset.x, offset.y);
            if (length > 0) {
                const double scaled = length * _progress;
                head = {offset.x / length * scaled, offset.y / length * scaled};
            }
            ready = _progress >= 1;
        } else {
            Zylo::log("WARNING: headImg = null");
            // Without a head the sweep is dropped, and CAMERA_READY is not sent.
            moveToHead = false;
        }
    }
    platform::Point pos{-p.x - head.x + GameSettings::CAMERA_X_OFFSET - look.x,
                        -p.y - head.y + offsetY - look.y};
    // Zero at zoom 1 and growing as the view zooms out: at zoom 0.5 it is -270 * -0.5 = 135, or 60
    // with a minPosShift of 150.
    const double floor = (LOWER_LIMIT + minPosShift) * (scene->zoom() - 1);
    if (pos.y < floor) {
        pos.y = floor;
    }
    scene->setPosition(pos);
    _position = pos;
    // Done last, so a listener finds the scene already moved and `moveToHead` already cleared.
    if (ready) {
        moveToHead = false;
        if (const auto owner = entity()) {
            owner->send(GameEvent::CAMERA_READY);
        }
    }
}

}  // namespace velmorra
