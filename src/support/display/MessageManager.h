#pragma once

#include <cstdint>
#include <list>
#include <memory>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
}  // namespace platform

namespace velmorra {

/// Plays short message clips in a holder of its own: each `update` (once per tick) moves them one
/// frame on, and a clip leaves once it has shown its last frame. `TY_QUERRY` plays them one at a time
/// in arrival order, `TY_ALL` all at once where they stand, `TY_UNDER` all at once with each new clip
/// 50 px below the newest one still playing.
class MessageManager {
  public:
    static constexpr std::int32_t TY_ALL = 0;
    static constexpr std::int32_t TY_QUERRY = 1;
    static constexpr std::int32_t TY_UNDER = 2;

    MessageManager();
    virtual ~MessageManager();
    MessageManager(const MessageManager&) = delete;
    MessageManager& operator=(const MessageManager&) = delete;

    /// For the following adds and updates; clips already playing keep their place and visibility.
    void setDisplayType(std::int32_t type) { _displayType = type; }
    /// The clip stops where it stands and no longer takes touches; refused while not `active`.
    void addMessage(const std::shared_ptr<platform::MovieClip>& clip);
    void update();

    /// Puts the holder on top of `container`'s children, out of wherever it was.
    void addParent(platform::DisplayObjectContainer& container);
    /// Takes the holder off the display; the clips stay with it.
    void removeParent();

    double x() const;
    double y() const;
    void setX(double x);
    void setY(double y);

    /// While false, new messages are dropped.
    bool active = true;
    /// While true, updates do nothing.
    bool hold = false;

  protected:
    std::int32_t _displayType = TY_QUERRY;
    /// Vertical step between stacked messages, px.
    std::int32_t _msgOffsetY = 50;

  private:
    void updateFirst();
    void updateAll();
    /// Takes the clip away when it stands on its last frame, else moves it one frame on; true when gone.
    static bool stepOrRemove(platform::MovieClip& clip);

    std::list<std::shared_ptr<platform::MovieClip>> _msgList;
    std::shared_ptr<platform::Sprite> _holder;
};

}  // namespace velmorra
