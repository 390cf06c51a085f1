#pragma once

namespace platform {
class PhysicsBodyComponent;
}

namespace velmorra {

/// Pushes a rocket body with `power` newtons along its long axis toward the nose, at the point of that
/// axis 10 px above the body's bottom edge. Engines and boosters share it.
void applyThrust(platform::PhysicsBodyComponent& body, double power);

}  // namespace velmorra
