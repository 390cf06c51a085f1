#pragma once

#include <memory>

namespace platform {
class MovieClip;
}

namespace velmorra {

class AchMessenger;

/// Shows achievement messages in a window's `achMessengerHolder`: a fresh messenger from the factory,
/// put into the emptied holder and told of every achievement reached from now on. Null, doing nothing,
/// when the window has no holder.
std::shared_ptr<AchMessenger> openMessenger(const std::shared_ptr<platform::MovieClip>& window);

/// Takes the messenger's display out; achievements go on reaching it until the callback is withdrawn.
void closeMessenger(std::shared_ptr<AchMessenger>& messenger);

}  // namespace velmorra
