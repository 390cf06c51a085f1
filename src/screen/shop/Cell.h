#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Event;
class MovieClip;
}  // namespace platform

namespace velmorra {

class BasePart;

/// One part in the shop's grid: its clip (`CellImg`) shows the price, or the installed marker, and a tap
/// buys, installs or uninstalls the part. After each action the cell reports to the shop by result codes,
/// one call per code, and the shop refreshes what each names; the last report of an install or uninstall
/// (`SLOTS`) has the shop build the whole tab again, this cell included.
///
/// Make cells with `Cell::create`: the clip's listeners are bound to the shared cell.
class Cell : public std::enable_shared_from_this<Cell> {
  public:
    // Result codes.
    static constexpr int MONEY = 0;        ///< the balance changed
    static constexpr int SLOTS = 1;        ///< an install or uninstall is done: build the tab again
    static constexpr int ROCKET = 2;       ///< a single-slot part changed: rebuild the preview
    static constexpr int DEVICE = 3;       ///< a misc part changed
    static constexpr int STATS = 4;        ///< the installed parts' stats changed
    static constexpr int UPGR = 5;         ///< a purchase opened (or would open) a hidden upgrade
    static constexpr int SLOTS_CHECK = 6;  ///< compare the used slots with the head's capacity
    static constexpr int NO_SLOTS = 7;     ///< a misc part found no free slot

    /// How many price digits the clip shows (units first).
    static constexpr int kPriceDigits = 5;
    /// The side of the box the part's picture is fitted into, px.
    static constexpr double kImageBox = 50.0;

    using Report = std::function<void(int code)>;
    using Over = std::function<void(const BasePart& part, double x, double y)>;
    using Out = std::function<void()>;

    /// A cell for `part`. An open part uses `report`, `over` and `out`; a locked one takes no taps and
    /// uses the locked pointer handlers. Null when the art has no `CellImg`.
    static std::shared_ptr<Cell> create(std::shared_ptr<BasePart> part, Report report, Over over = nullptr,
                                        Out out = nullptr, Over lockedOver = nullptr,
                                        Out lockedOut = nullptr);
    ~Cell();

    /// Shows the five lowest digits of `price`.
    void showMoneyCe(std::int32_t price);
    /// Unwires the clip, drops the part and the handlers and takes the clip off its parent.
    void destroy();

    double x() const;
    double y() const;
    void setX(double x);
    void setY(double y);

    const std::shared_ptr<platform::MovieClip>& bg() const { return _bg; }
    const std::shared_ptr<BasePart>& item() const { return _item; }

    /// What a tap does now.
    enum class Action { None, Buy, Install, Uninstall };
    Action action() const { return _action; }

  private:
    void setUp(bool open, Over lockedOver, Out lockedOut);
    void insertImage();
    void wire();
    void onClick(platform::Event& event);
    void onOver(platform::Event& event);
    void onOut(platform::Event& event);
    void buy();
    void install();
    void uninstall();
    void report(int code) const;

    std::shared_ptr<platform::MovieClip> _bg;
    std::shared_ptr<BasePart> _item;
    Report _callback;
    Over _callbackOver;
    Out _callbackOut;
    Action _action = Action::None;
};

}  // namespace velmorra
