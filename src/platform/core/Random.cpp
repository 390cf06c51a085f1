/*
 * Keeps one generator that every caller shares.
 */
#include "platform/core/Random.h"

namespace platform {

Random& Random::shared() {
    // Built on the first call, with `kDefaultSeed`.
    static Random source;
    return source;
}

}  // namespace platform
