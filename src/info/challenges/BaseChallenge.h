#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
class MovieClip;
}  // namespace platform

namespace velmorra {

class Statistic;
class TaskList;
class UIComponent;
class XMLData;

/// A challenge (mission) of the catalogue: one row of the challenges table, with a lasting state saved
/// under its id. The base holds the row's common data, the buy-out, the opening by a statistic, the
/// tile of a challenge list and the payment of a completed flight; each type gives the flight hooks
/// (`prepair`, `update`, `submit`) their meaning.
class BaseChallenge : public std::enable_shared_from_this<BaseChallenge> {
  public:
    using TileAction = std::function<void(BaseChallenge&, platform::Event*)>;

    static constexpr std::int32_t STATE_CLOSED = 0;
    static constexpr std::int32_t STATE_OPEN = 1;
    static constexpr std::int32_t STATE_BOUGHT = 2;
    static constexpr std::int32_t STATE_COMPLETE = 3;
    /// Flight counts per second of a challenge's clock.
    static constexpr std::int32_t COUNTS_PER_SECOND = 30;

    explicit BaseChallenge(const XMLData& row);
    virtual ~BaseChallenge();
    BaseChallenge(const BaseChallenge&) = delete;
    BaseChallenge& operator=(const BaseChallenge&) = delete;

    virtual const std::string& id() const { return _id; }
    const std::string& type() const { return _type; }
    const std::shared_ptr<platform::MovieClip>& image() const { return _image; }
    virtual bool countAsCompleted() const { return state >= STATE_BOUGHT; }
    bool wasCompleted() const { return state == STATE_COMPLETE; }
    void setWasCompleted(bool value);
    /// The challenge's place in the catalogue; keys what its bonus gives to the part stats.
    void setOrder(std::int32_t order) { _order = order; }

    // Flight hooks.
    /// A flight event ("reached", "landed", "hole", "picked", "fail", "sky", "space", "mars").
    virtual void submit(const std::string& event, const std::string& argument = {});
    virtual void reset();
    virtual void prepair() { reset(); }
    /// The list the display shows for the flight, or null for none.
    virtual std::shared_ptr<TaskList> createTaskList() { return nullptr; }
    /// Starts the flight's part of the challenge once "game" is built: `prepair`, then the display
    /// shows the task list, when there is one.
    void startFlight(UIComponent* display);
    /// Once per displayed frame of a flight.
    virtual void update() {}
    /// The type's own failure routine.
    virtual void onFail(UIComponent* /*display*/ = nullptr) {}
    void sendHelp(bool force = false);
    /// Pays a completed flight: the reward every time, the job count and the bonus the first time.
    void complete();
    /// Selected for the next flight.
    virtual void accept() {}
    virtual void refuse() {}

    // Lasting state.
    bool checkConditions() const { return state != STATE_CLOSED; }
    virtual void save();
    /// The stored state; a complete challenge gives its bonus again, since a load rebuilds the totals.
    virtual void load();
    /// Buys the challenge out; refused, changing nothing, without the money or when already done.
    bool buy();
    /// While closed, watches the opening statistic.
    virtual void initStat(Statistic& statistic);
    void check(double value);
    void onOpen();
    void activateOnOpenCallback(TileAction callback);
    void deactivateOnOpenCallback() { _callback = nullptr; }
    std::string getProgress() const;
    std::string getRequirements() const;

    // The tile of a challenge list.
    void activateImage(platform::DisplayObjectContainer& window, const TileAction& click = nullptr,
                       const TileAction& over = nullptr, const TileAction& out = nullptr);
    void deactivateImage();
    std::shared_ptr<platform::DisplayObject> createTypeImage() const;

    std::string name;
    std::string description;
    std::string bonusDescription;
    std::string reqMissionId;
    std::int32_t reward = 0;
    std::int32_t buyout = 0;
    std::int32_t state = STATE_CLOSED;
    bool completed = false;
    bool failed = false;
    /// The flight points arrows at the challenge's marks.
    bool needArrow = false;
    /// The rocket flies with a tenth of its hit points.
    bool _decreaseHP = false;

  protected:
    /// A challenge of no table row: no id, open, no reward.
    BaseChallenge();

    void onTileClick(platform::Event& event);
    void onTileOver(platform::Event& event);
    void onTileOut(platform::Event& event);
    /// Marks success on the display: the task and the whole list, and the message.
    static void announceSuccess(const std::string& task);

  private:
    /// Whether the bonus joins what the challenge already gives the stat, or replaces it.
    enum class BonusShare { Add, Set };

    void _onCompleteApprove();
    void _activateBonus(BonusShare share);
    std::shared_ptr<platform::MovieClip> tileMark(const char* name) const;
    void showTileMarks();

    std::string _id;
    std::string _type;
    std::string _stat;
    double _bonus = 0;
    std::string _typeImage;
    std::string _checkStat;
    double _checkValue = 0;
    std::int32_t _order = 0;
    std::shared_ptr<platform::MovieClip> _image;
    TileAction _callback;
    TileAction _onOver;
    TileAction _onLeave;
};

}  // namespace velmorra
