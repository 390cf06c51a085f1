#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Listeners.h"

namespace platform {

/// The device's social network: the player's login, requests to the network's graph and its own feed
/// dialog. Its events come from the host between frames. The outcome of a request or a dialog is not
/// reported: the game goes on the same whatever it was.
class SocialService {
  public:
    virtual ~SocialService() = default;

    /// False on a device without the network's native part: then every other call does nothing.
    virtual bool supported() const = 0;
    /// Starts the network for the game's application id.
    virtual void start(const std::string& appId) = 0;
    /// True from the start of a login until the player logs out or the login ends without success.
    virtual bool loginActive() const = 0;
    /// Starts a login that asks for `permissions` (comma-separated).
    virtual void login(const std::string& permissions) = 0;
    virtual void logout() = 0;
    /// A request to `path` of the graph, e.g. "me/feed" with "POST", that needs `permission`.
    virtual void request(const std::string& path, const std::string& method, const std::string& permission,
                         const nlohmann::json& parameters) = 0;
    /// Opens the network's feed dialog, filled in with `fields` (name, caption, link...).
    virtual void feedDialog(const nlohmann::json& fields) = 0;

    Listeners<> loggedIn;
    Listeners<> loggedOut;
    Listeners<> loginCancelled;
    Listeners<> loginFailed;
};

}  // namespace platform
