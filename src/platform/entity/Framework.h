#pragma once

#include <memory>

namespace platform {

class DisplayObjectContainer;

/// Starts the entity layer on the game's main display object, once per run: the screen manager puts
/// its screens into `main` and joins the process manager first, and each enter-frame event of the
/// display runs the process manager for one tick's worth of time (the host paces frames at the tick
/// rate). The stage is set to exact-fit scaling and medium render quality, and the device is kept awake.
///
/// `main` must be on the stage. Gives false, doing nothing, when it is not or when the framework has
/// already been started in this run.
bool startFramework(const std::shared_ptr<DisplayObjectContainer>& main);

}  // namespace platform
