/*
 * Maps a device key to its fixed key code; `Other`, or a value outside the enum, gives 0.
 */
#include "platform/display/KeyboardEvent.h"

namespace platform {

int KeyboardEvent::codeOf(Key key) {
    switch (key) {
        case Key::Back:
            return kBackCode;
        case Key::Menu:
            return kMenuCode;
        case Key::Search:
            return kSearchCode;
        case Key::Escape:
            return kEscapeCode;
        case Key::Other:
            break;
    }
    return 0;
}

}  // namespace platform
