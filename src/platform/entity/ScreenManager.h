#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class DisplayObjectContainer;
class Screen;

/// Holds the named screens of the run and shows one at a time in a host container.
///
/// Going to a screen hides the current one and takes it off the display, then shows the new one and
/// only then puts it on the display, so a screen that waits for the display to start its work finds
/// itself shown. The current screen hears every tick and frame of the process manager; the manager
/// joins the process manager when it is first made, at the start of the run, so within a tick the
/// current screen runs before the default-priority objects registered later.
class ScreenManager {
  public:
    ScreenManager();
    ~ScreenManager();
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    /// The run's screen manager.
    static ScreenManager& instance();

    /// Where screens are put on the display; held weakly.
    void setHost(const std::shared_ptr<DisplayObjectContainer>& host);
    /// Registers (or replaces) the screen of that name; it stays for the run.
    void registerScreen(std::string name, std::shared_ptr<Screen> screen);
    bool hasScreen(std::string_view name) const;
    std::shared_ptr<Screen> screen(std::string_view name) const;

    /// Makes the named screen current. Going to a name that has no screen is a programming error:
    /// it throws std::invalid_argument and changes nothing.
    void goTo(std::string_view name);

    std::shared_ptr<Screen> current() const { return _current; }
    const std::string& currentName() const { return _currentName; }

  private:
    class Relay;

    std::map<std::string, std::shared_ptr<Screen>, std::less<>> _screens;
    std::weak_ptr<DisplayObjectContainer> _host;
    std::shared_ptr<Screen> _current;
    std::string _currentName;
    std::shared_ptr<Relay> _relay;
};

}  // namespace platform
