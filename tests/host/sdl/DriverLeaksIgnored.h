#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace host {

/// The GL driver that a renderer loads keeps allocations past exit, from a module that has been
/// unloaded by then and so cannot be named in a suppression; they are not the game's. The leak check
/// looks away while this lives.
class DriverLeaksIgnored {
  public:
#if defined(__SANITIZE_ADDRESS__)
    DriverLeaksIgnored() {
        __lsan_disable();
    }
    ~DriverLeaksIgnored() {
        __lsan_enable();
    }
#endif
};

}  // namespace host
