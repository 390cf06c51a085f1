#pragma once

#include <memory>
#include <string>

#include "info/upgrades/XMLUpgrade.h"

namespace velmorra {

class UnlockManager;

/// An upgrade that stays covered in the shop until its unlock key opens; the first shop visit after
/// that reveals it for good. Its values count in the stat totals whether it is hidden or not.
class HiddenXMLUpgrade : public XMLUpgrade {
  public:
    static constexpr const char* kHiddenPrefix = "_h";
    static constexpr const char* kCoverSuffix = "_h";

    /// Registers the upgrade as what its key opens.
    static std::shared_ptr<HiddenXMLUpgrade> create(const XMLData& row, std::int32_t order,
                                                    const std::shared_ptr<UnlockManager>& unlocks);

    HiddenXMLUpgrade(std::string id, std::int32_t order, const std::shared_ptr<UnlockManager>& unlocks);

    void save() override;
    void load() override;
    /// Binds and wires as any upgrade; reveals the upgrade once its key is open, and shows either the
    /// cover (id + "_h") or the upgrade's own clip when the window has a cover.
    void activate(platform::DisplayObjectContainer& window, Callback callback = nullptr) override;

    /// The unlock key.
    std::string statName = "_";
    bool hidden = true;

  protected:
    void initFromXML(const XMLData& row) override;

  private:
    std::weak_ptr<UnlockManager> _unlocks;
};

}  // namespace velmorra
