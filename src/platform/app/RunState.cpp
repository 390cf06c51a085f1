/*
 * Merges the registry's fields with the platform's own into one ordered object. The game's fields
 * are written after "frame" and before "sounds" and "services", so on a shared name the later
 * write wins.
 */
#include "platform/app/RunState.h"

#include "platform/app/ServiceLog.h"
#include "platform/core/Run.h"
#include "platform/sound/SoundMixer.h"

namespace platform {

StateRegistry::Json runState(std::int64_t frames) {
    Run& run = Run::current();
    StateRegistry::Json state = StateRegistry::Json::object();
    state["frame"] = frames;
    const StateRegistry::Json game = run.single<StateRegistry>().snapshot();
    for (const auto& [field, value] : game.items()) {
        state[field] = value;
    }
    state["sounds"] = run.single<SoundMixer>().playingSymbols();
    state["services"] = run.single<ServiceLog>().calls();
    return state;
}

}  // namespace platform
