#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
class Event;
class MovieClip;
}  // namespace platform

namespace velmorra {

/// The help clip as the flight shows it: while a page is up, game time and every sound stand still. A
/// tap moves the page's `demo` child on from one of its resting frames; the demo's closing frame, or the
/// clip's own end of page, closes it, lets time and sound run again and marks the page seen in the store
/// ("hlp_" + type, written with the next save).
///
/// Owned by the in-flight display; one clip serves every page shown during a flight.
class FlightHelpPage : public std::enable_shared_from_this<FlightHelpPage> {
  public:
    /// Frames of `demo` where it waits for a tap, and the frame each tap plays on from.
    struct Rest {
        int frame;
        int playFrom;
    };
    static constexpr Rest RESTS[] = {{44, 44}, {87, 88}, {131, 132}, {176, 176}, {241, 242}};
    /// The frame of `demo` where a tap closes the page (and the pause window with it).
    static constexpr int CLOSING_FRAME = 442;

    /// Runs after a tap on the closing frame closed the page.
    using ClosedByTap = std::function<void()>;

    explicit FlightHelpPage(std::shared_ptr<platform::DisplayObjectContainer> window,
                            ClosedByTap closedByTap);
    ~FlightHelpPage();

    /// Shows the page `type` unless it was seen and `force` is false; a page already up jumps to it.
    void show(const std::string& type, bool force);
    /// Closes a page that is up, with every effect of its own end; nothing otherwise.
    void close();

    bool isShowing() const { return _clip != nullptr; }
    const std::string& type() const { return _type; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return _clip; }

  private:
    void onTap(platform::Event& event);
    void onComplete(platform::Event& event);

    std::weak_ptr<platform::DisplayObjectContainer> _window;
    ClosedByTap _closedByTap;
    std::shared_ptr<platform::MovieClip> _clip;
    std::string _type;
};

}  // namespace velmorra
