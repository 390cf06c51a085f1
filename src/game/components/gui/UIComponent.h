#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "info/RocketInfo.h"
#include "platform/core/Geometry.h"
#include "platform/display/MovieClip.h"
#include "platform/entity/Component.h"
#include "platform/entity/ComponentLink.h"
#include "upg_ach_game/screens/DigitCounter.h"

namespace platform {
template <class T>
class DisplayPath;
class DisplayObject;
class Event;
class PhysicsBodyComponent;
class Shape;
class Sprite;
class TouchEvent;
}  // namespace platform

namespace velmorra {

class BoosterComponent;
class EngineComponent;
class FlightHelpPage;
class MessageManager;
class TaskListPanel;

/// The in-flight display, component "ui" on the entity "game", made anew for every flight on the one
/// game window of the run. It drives the window's art (needles, digit clips, panels, touch buttons) from
/// the rocket and the statistics each tick, draws the hit-point bar, and is the hub the flight's other
/// parts call for messages, altitude readouts, the radar, challenge widgets and help pages.
///
/// The window's children are found by the names its art gives them; a missing one is skipped. The parts
/// set every tick are kept between ticks, and so are the rocket's components they show. The
/// operations live in files by concern: gauges and panels here, touch buttons, altitude readouts,
/// challenge widgets, radar and help pages beside it.
class UIComponent : public platform::TickedComponent {
  public:
    // The stage display's height scale in the instrument panel's coordinates, px.
    static constexpr double HEIGHT_BOTTOM = 517;
    static constexpr double HEIGHT_SIZE = 460;
    // The hit-point bar: its bottom edge on the sprite's origin, px.
    static constexpr double HP_BAR_X = 0;
    static constexpr double HP_BAR_Y = -150;
    static constexpr double HP_BAR_W = 30;
    static constexpr double HP_BAR_H = 150;
    /// Where the message queue's holder sits on the messages layer.
    static constexpr platform::Point MESSAGE_POSITION{300, 240};
    /// The window's two panels that slide aside while what they show changes.
    static constexpr const char* HEIGHT_PANEL = "heightBar";
    static constexpr const char* HP_PANEL = "hpPanel";
    /// Feet of altitude per step of the rolling digits.
    static constexpr std::int32_t FEET_PER_STEP = 100;
    /// The second readout shows the altitude steps times this.
    static constexpr std::int32_t SCORE_FACTOR = 34;

    explicit UIComponent(std::shared_ptr<platform::MovieClip> window);
    ~UIComponent() override;

    void onTick(double tickSeconds) override;

    // Messages and gauges.
    void addMessage(const std::shared_ptr<platform::MovieClip>& clip);
    /// Money shows only through the readout fed each tick.
    void addMoney(std::int32_t /*amount*/) {}
    void addEffect(const std::shared_ptr<platform::MovieClip>& /*clip*/) {}
    void showMoney(std::int64_t amount);
    void updateRocketHealth();
    void showFuelPanel();
    void hideFuelPanel();
    void showBoosterPanel();
    void hideBoosterPanel();
    void clearBuffsPanel();
    void updateBuffs();

    // Touch buttons.
    void LbtnDown(platform::Event& event);
    void LbtnUp(platform::Event& event);
    void RbtnDown(platform::Event& event);
    void RbtnUp(platform::Event& event);
    void BbtnDown(platform::Event& event);
    void BbtnUp(platform::Event& event);
    void DbtnDown(platform::Event& event);
    void DbtnUp(platform::Event& event);

    // Altitude readouts and the stage display.
    void resetHeight();
    void updateHeight(std::int32_t feet, std::int32_t pixels);
    void showMoneyBv(std::int64_t value);
    void updateHeightDisplay();
    void hideRecord();

    // Radar blips.
    void clearRadar();
    void addObjToRadar(std::int32_t type, platform::Point offset);

    // Challenge widgets.
    void addGatherProgressBar();
    void removeGatherProgressBar();
    void showGatherProgress();
    void hideGatheProgress();
    void updateGatherProgressBar(double fraction);
    void addTimer();
    void updateTimer(std::int32_t ticks);
    void removeTimer();
    void timeAddedToTimer();
    void addTaskList(std::shared_ptr<TaskListPanel> list);
    void updateTaskList(const std::string& taskId, bool done, bool listComplete = false);
    void setTaskListFailed();
    std::shared_ptr<platform::MovieClip> addTooHighForSpeedRace();

    // Help pages.
    void showHelp(const std::string& type, bool force = false);
    bool isHelpShowing() const;
    const std::string& helpType() const;

    const std::shared_ptr<platform::Sprite>& layerMessages() const { return _layerMessages; }
    const std::shared_ptr<platform::Shape>& hpBar() const { return _hpBarGreen; }

    /// Where a sliding panel of the window rests: the place the window's art gives it, whatever a
    /// slide cut short in an earlier flight left behind; for a window the art does not lay out, the
    /// panel's own x. 0 without the panel.
    double panelRestX(std::string_view name) const;

    /// m:ss of a tick count (30 a second), seconds with a leading 0.
    static std::string formatTime(std::int32_t ticks);

    /// While true the hit-point bar is not refreshed.
    bool lockHP = false;
    /// The window the display drives; dropped on removal.
    std::shared_ptr<platform::MovieClip> gameWindow;
    std::shared_ptr<platform::Sprite> _layerEffects;

  protected:
    void onAdd() override;
    void onRemove() override;

  private:
    struct Parts;

    /// A window child by dotted path, or null.
    template <class T = platform::DisplayObject>
    std::shared_ptr<T> part(std::string_view path) const {
        return gameWindow ? gameWindow->descendant<T>(path) : nullptr;
    }
    /// The same for a part kept between ticks.
    template <class T>
    std::shared_ptr<T> part(const platform::DisplayPath<T>& kept) const;

    /// Puts the sliding panels where they rest, so that each flight starts from a clean window.
    void restPanels();
    void updateNeedles();
    void updateFuelGauges();
    /// A gauge's fill, when its art has one, scaled to the fraction (0 to 1) from the needle's rest.
    void showFill(const platform::DisplayPath<platform::DisplayObject>& fill, double fraction);
    void setBarHeight(double height);
    void wireTouch(bool on);
    void onSelfDestruct(platform::Event& event);
    void onTaskHelp(platform::Event& event);
    void placeMark(platform::DisplayObject& mark, double heightPx) const;
    void closedHelpByTap();
    void removeWidgets();

    std::shared_ptr<platform::Shape> _hpBarGreen;
    std::shared_ptr<platform::Sprite> _layerMessages;
    std::unique_ptr<MessageManager> _messenger;
    std::shared_ptr<TaskListPanel> _taskList;
    std::shared_ptr<platform::DisplayObject> _tastHelpBtn;
    std::shared_ptr<platform::MovieClip> _timer;
    std::shared_ptr<platform::MovieClip> _gatherBar;
    std::shared_ptr<platform::MovieClip> _recordImage;
    std::shared_ptr<FlightHelpPage> _help;
    std::unique_ptr<Parts> _parts;
    platform::ComponentLink<platform::PhysicsBodyComponent> _body{"Rocket", "Spatial"};
    platform::ComponentLink<EngineComponent> _engine{"Rocket", "Engine"};
    platform::ComponentLink<BoosterComponent> _boosters{"Rocket", "Boosters"};
    /// Set while the rocket carries its buffs.
    platform::ComponentLink<platform::Component> _buffs{"Rocket", "buffs"};
    RocketInfo::Link _profile;
    std::int32_t _lastHeight = 0;
    DigitCounter::Shown _shownMoney;
    DigitCounter::Shown _shownScore;
};

}  // namespace velmorra
