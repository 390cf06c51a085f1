#pragma once

#include "platform/device/SocialService.h"

namespace host {

/// A social network that reaches no server: its calls are logged, and a driver ends its logins.
class RecordingSocialService final : public platform::SocialService {
  public:
    enum class LoginOutcome {
        LoggedIn,
        Cancelled,
        Failed,
    };

    bool supported() const override { return true; }
    void start(const std::string& appId) override;
    bool loginActive() const override { return _loginActive; }
    void login(const std::string& permissions) override;
    /// Logged, and heard as logged out at the start of the next frame.
    void logout() override;
    void request(const std::string& path, const std::string& method, const std::string& permission,
                 const nlohmann::json& parameters) override;
    void feedDialog(const nlohmann::json& fields) override;

    /// The login under way ends; the game hears it at the start of the next frame.
    void finishLogin(LoginOutcome outcome);

  private:
    bool _loginActive = false;
};

}  // namespace host
