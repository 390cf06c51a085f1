#pragma once

#include "platform/device/SocialService.h"

namespace platform {

/// A device without a social network: nobody is ever logged in.
class NullSocialService final : public SocialService {
  public:
    bool supported() const override { return false; }
    void start(const std::string&) override {}
    bool loginActive() const override { return false; }
    void login(const std::string&) override {}
    void logout() override {}
    void request(const std::string&, const std::string&, const std::string&, const nlohmann::json&) override {
    }
    void feedDialog(const nlohmann::json&) override {}
};

}  // namespace platform
