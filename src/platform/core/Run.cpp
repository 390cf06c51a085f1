#include "platform/core/Run.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
Run* currentRun = nullptr;
/// The last stamp given to a run; each is given once in the program's life.
std::uint64_t lastStamp = 0;
}  // namespace

Run::Run() {
    if (currentRun != nullptr) {
        std::fputs("velmorra: a second run was started while one is alive\n", stderr);
        std::abort();
    }
    currentRun = this;
    restamp();
}

Run::~Run() {
    // Newest first: later singles may refer to earlier ones while they are torn down.
    while (!_singles.empty()) {
        auto last = std::move(_singles.back());
        _singles.pop_back();
        restamp();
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

void* Run::search(const std::type_info& wanted) const {
    // A type has one type_info in a program, so its address finds it without comparing names; names
    // decide only where that fails.
    for (const Single& single : _singles) {
        if (single.type == &wanted) {
            return single.object.get();
        }
    }
    for (const Single& single : _singles) {
        if (*single.type == wanted) {
            return single.object.get();
        }
    }
    return nullptr;
}

void Run::restamp() {
    _stamp = ++lastStamp;
}

}  // namespace platform
