#pragma once

#include "platform/display/MovieClip.h"

namespace platform {
class Event;
}

namespace velmorra {

/// A promotion button for another game of ours: its child `lbtn123` opens that game's store page, on a
/// phone; on any other device the tap does nothing.
class Symbol47_37 : public platform::MovieClip {
  public:
    /// The store link the button opens.
    static constexpr const char* kStoreLink = "market://details?id=com.velmorra.orbitgarden";

    Symbol47_37(std::shared_ptr<const platform::ClipDefinition> definition, platform::SymbolFactory symbols)
        : MovieClip(std::move(definition), std::move(symbols)) {}

  protected:
    void frameEntered(int frame) override;

  private:
    void onClick123(platform::Event& event);
};

}  // namespace velmorra
