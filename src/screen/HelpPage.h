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

/// One section of the help clip (`HelpMov`) shown over a window: game time stands still while it shows,
/// a tap lets the clip play on from its tap-to-continue stops, and the end of the section closes it,
/// starts game time again and marks the page seen ("hlp_" + type, in memory until the next save).
///
/// Make it with `HelpPage::open`; the page lives until it is closed, held by the screen that opened it.
class HelpPage : public std::enable_shared_from_this<HelpPage> {
  public:
    using Closed = std::function<void()>;

    /// The store key that marks a page type as seen.
    static std::string seenKey(const std::string& type);
    /// Whether the page type was seen before.
    static bool seen(const std::string& type);

    /// Shows the section `type` on top of `parent`; `onClosed` runs once it closed by itself.
    static std::shared_ptr<HelpPage> open(platform::DisplayObjectContainer& parent, const std::string& type,
                                          Closed onClosed);
    HelpPage() = default;
    ~HelpPage();

    /// Plays the section `type` from its start on the same clip.
    void play(const std::string& type);
    /// Closes the page as if it had come to its end.
    void close();

    const std::string& type() const { return _type; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return _clip; }

  private:
    void onTap(platform::Event& event);
    void onComplete(platform::Event& event);

    std::string _type;
    std::shared_ptr<platform::MovieClip> _clip;
    Closed _onClosed;
    bool _open = false;
};

}  // namespace velmorra
