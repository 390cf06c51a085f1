/*
 * Passes alerts, links and the idle mode to SDL and describes the machine. `show` blocks until the
 * box closes, but posts the answer as a pending event, so the caller has the alert in hand before
 * the answer arrives.
 */
#include "host/sdl/SdlServices.h"

#include <SDL.h>

#include <vector>

#include "platform/app/PendingEvents.h"
#include "platform/core/Run.h"

namespace host {

std::shared_ptr<platform::Alert> SdlAlerts::show(const std::string& title, const std::string& message,
                                                 std::vector<std::string> buttons) {
    auto alert = std::make_shared<platform::Alert>(title, message, std::move(buttons));
    std::vector<SDL_MessageBoxButtonData> data;
    // The texts are read from the alert because `buttons` has been moved from. Each button's id is
    // its index, so three buttons answer 0, 1 or 2.
    for (std::size_t i = 0; i < alert->buttons().size(); ++i) {
        data.push_back({0, static_cast<int>(i), alert->buttons()[i].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 nullptr,
                                 alert->title().c_str(),
                                 alert->message().c_str(),
                                 static_cast<int>(data.size()),
                                 data.data(),
                                 nullptr};
    int chosen = platform::Alert::kDismissed;
    // A box that cannot be shown counts as dismissed, so the game still gets an answer.
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        chosen = platform::Alert::kDismissed;
    }
    // The captured pointer keeps the alert alive until it is answered, even if the caller drops
    // it.
    platform::Run::current().single<platform::PendingEvents>().post(
        [alert, chosen] { alert->answer(chosen); });
    return alert;
}

bool SdlBrowser::openLink(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void SdlSystem::setIdleMode(platform::IdleMode mode) {
    _mode = mode;
    if (mode == platform::IdleMode::KeepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// The processor is settled when the program is built, the platform name when it runs.
platform::DeviceInfo sdlDeviceInfo() {
    platform::DeviceInfo info;
#if defined(__aarch64__) || defined(__arm__) || defined(_M_ARM64) || defined(_M_ARM)
    info.cpuArchitecture = "ARM";
#elif defined(__x86_64__) || defined(_M_X64)
    info.cpuArchitecture = "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
    info.cpuArchitecture = "x86";
#elif defined(__wasm32__)
    info.cpuArchitecture = "wasm32";
#else
    info.cpuArchitecture = "unknown";
#endif
    info.manufacturer = SDL_GetPlatform();
    return info;
}

}  // namespace host
