#include "platform/core/Run.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
Run* currentRun = nullptr;
}

Run::Run() {
    if (currentRun != nullptr) {
        std::fputs("velmorra: a second run was started while one is alive\n", stderr);
        std::abort();
    }
    currentRun = this;
}

Run::~Run() {
    // Newest first: later singles may refer to earlier ones while they are torn down.
    while (!_singles.empty()) {
        auto last = std::move(_singles.back());
        _singles.pop_back();
        last.object.reset();
    }
    currentRun = nullptr;
}

Run& Run::current() {
    if (currentRun == nullptr) {
        std::fputs("velmorra: no run is alive\n", stderr);
        std::abort();
    }
    return *currentRun;
}

bool Run::exists() {
    return currentRun != nullptr;
}

}  // namespace platform
