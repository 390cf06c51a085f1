#pragma once

#include "platform/display/Event.h"

namespace platform {

/// The device keys the game hears.
enum class Key { Other, Back, Menu, Search, Escape };

/// A key going down or up, sent to the stage (it does not come from the display objects). Preventing
/// the default of the back key keeps the application open.
class KeyboardEvent : public Event {
  public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    // Key codes as the game compares them.
    static constexpr int kEscapeCode = 27;
    static constexpr int kBackCode = 0x01000016;
    static constexpr int kMenuCode = 0x01000012;
    static constexpr int kSearchCode = 0x0100001F;

    KeyboardEvent(std::string_view type, Key key, int keyCode)
        : Event(type, true), _key(key), _code(keyCode) {}

    Key key() const { return _key; }
    int keyCode() const { return _code; }
    /// The usual code of a device key (0 for `Other`).
    static int codeOf(Key key);

  private:
    Key _key;
    int _code;
};

}  // namespace platform
