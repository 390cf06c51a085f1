#pragma once

#include <memory>
#include <set>

#include "platform/display/DisplayObject.h"

namespace platform {

/// A button of four looks: up, over (a finger on it, not pressed), down (pressed) and a hit area, which is
/// never drawn. It shows down while a finger that went down on it is still on it. Missing looks fall back
/// to up; a missing hit area to the look shown.
class SimpleButton : public DisplayObject {
  public:
    SimpleButton(std::shared_ptr<DisplayObject> up = nullptr, std::shared_ptr<DisplayObject> over = nullptr,
                 std::shared_ptr<DisplayObject> down = nullptr, std::shared_ptr<DisplayObject> hit = nullptr);
    ~SimpleButton() override;

    enum class State { Up, Over, Down };
    State state() const;
    /// The look now shown.
    const std::shared_ptr<DisplayObject>& currentLook() const;

    const std::shared_ptr<DisplayObject>& upState() const { return _up; }
    const std::shared_ptr<DisplayObject>& overState() const { return _over; }
    const std::shared_ptr<DisplayObject>& downState() const { return _down; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return _hit; }
    void setUpState(std::shared_ptr<DisplayObject> look) { _up = std::move(look); }
    void setOverState(std::shared_ptr<DisplayObject> look) { _over = std::move(look); }
    void setDownState(std::shared_ptr<DisplayObject> look) { _down = std::move(look); }
    void setHitTestState(std::shared_ptr<DisplayObject> look) { _hit = std::move(look); }

    /// A disabled button takes no taps and shows up.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    bool receivesTaps() const override { return _enabled; }
    void stepFrame() override;
    /// The look shown may be a clip that plays: a button is always stepped.
    bool wantsSteps() const override { return true; }

  protected:
    Rect contentBounds() const override;
    bool hitsContent(Point local) const override;
    void drawContent(RenderContext& context) const override;
    void handleEvent(Event& event) override;
    void fingerReleased(int finger, Point scene) override;

  private:
    const DisplayObject* hitLook() const;

    std::shared_ptr<DisplayObject> _up;
    std::shared_ptr<DisplayObject> _over;
    std::shared_ptr<DisplayObject> _down;
    std::shared_ptr<DisplayObject> _hit;
    bool _enabled = true;
    std::set<int> _fingersOver;
    std::set<int> _fingersPressing;
};

}  // namespace platform
