/*
 * Switches between named screens and forwards the process manager's calls to the current one. The
 * constructor registers one relay for both ticks and frames; it looks up the current screen at
 * each call, so switching needs no new registration. Until the first goTo there is no current
 * screen and those calls do nothing.
 */
#include "platform/entity/ScreenManager.h"

#include <stdexcept>

#include "platform/core/Run.h"
#include "platform/entity/ProcessManager.h"
#include "platform/entity/Screen.h"

namespace platform {

/// Passes the process manager's ticks and frames to the current screen, keeping it alive meanwhile.
class ScreenManager::Relay final : public Ticked, public Framed {
  public:
    explicit Relay(ScreenManager& manager) : _manager(manager) {}

    void onTick(double tickSeconds) override {
        // The local share matters when a screen calls goTo from its own tick: that replaces
        // _current while the screen's code is still running.
        if (const std::shared_ptr<Screen> screen = _manager.current()) {
            screen->onTick(tickSeconds);
        }
    }
    void onFrame(double frameSeconds) override {
        if (const std::shared_ptr<Screen> screen = _manager.current()) {
            screen->onFrame(frameSeconds);
        }
    }

  private:
    ScreenManager& _manager;
};

ScreenManager::ScreenManager() : _relay(std::make_shared<Relay>(*this)) {
    ProcessManager& processes = ProcessManager::instance();
    processes.addTicked(_relay);
    processes.addFramed(_relay);
}

ScreenManager::~ScreenManager() = default;

ScreenManager& ScreenManager::instance() {
    return Run::current().single<ScreenManager>();
}

// Takes effect at the next goTo; a screen already shown is not moved.
void ScreenManager::setHost(const std::shared_ptr<DisplayObjectContainer>& host) {
    _host = host;
}

// Replacing the current screen's entry leaves the old object current until the next goTo.
void ScreenManager::registerScreen(std::string name, std::shared_ptr<Screen> screen) {
    _screens.insert_or_assign(std::move(name), std::move(screen));
}

bool ScreenManager::hasScreen(std::string_view name) const {
    return _screens.find(name) != _screens.end();
}

std::shared_ptr<Screen> ScreenManager::screen(std::string_view name) const {
    const auto found = _screens.find(name);
    return found == _screens.end() ? nullptr : found->second;
}

void ScreenManager::goTo(std::string_view name) {
    const std::shared_ptr<Screen> next = screen(name);
    if (!next) {
        throw std::invalid_argument("no screen named \"" + std::string(name) + "\"");
    }
    if (const std::shared_ptr<Screen> leaving = _current) {
        leaving->onHide();
        leaving->removeFromParent();
    }
    // Set before onShow, so current() already gives the new screen there, while during onHide it
    // still gives the old one.
    _current = next;
    _currentName = std::string(name);
    next->onShow();
    if (const auto host = _host.lock()) {
        host->addChild(next);
    }
}

}  // namespace platform
