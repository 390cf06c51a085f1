#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velmorra {

/// One counted number of the game: money, launches, heights, hits, a flight's earnings. New values are
/// folded in by a combine rule; a temporary statistic goes back to its default at every reset (each
/// flight start), a saved one is written under its name by the profile's save.
class Stat {
  public:
    /// Folds a new value (b) into the old one (a).
    using Rule = std::function<double(double a, double b)>;
    /// The one watcher slot, filled by `Statistic` only: (statistic name, new value).
    using Callback = std::function<void(const std::string& name, double value)>;

    // Numbers naming the five rules; kept for callers that store a rule as a number.
    static constexpr int TYPE_SUMM = 0;
    static constexpr int TYPE_MAX = 1;
    static constexpr int TYPE_MIN = 2;
    static constexpr int TYPE_AVARAGE = 3;
    static constexpr int TYPE_REPLACE = 4;

    static double summ(double a, double b) { return a + b; }
    static double max(double a, double b) { return b > a ? b : a; }
    static double min(double a, double b) { return b < a ? b : a; }
    /// The mean of the old and the new value, not a running mean.
    static double avarage(double a, double b) { return (a + b) / 2.0; }
    static double replace(double /*a*/, double b) { return b; }

    Stat(Rule func, std::string name, bool temporary = false, double defaultValue = 0.0,
         bool needSave = true);

    const std::string& name() const { return _name; }
    double getValue() const { return _value; }
    double defaultValue() const { return _default; }
    bool isTemporary() const { return _temporary; }

    /// Folds `v` in by the rule, then tells the watcher, whether or not the value changed.
    void setValue(double v);
    /// Sets the value as it stands, telling nobody.
    void initValue(double v) { _value = v; }
    /// Back to the default when temporary, or always when `full`; tells nobody.
    void reset(bool full = false);

    void addCallback(Callback callback) { _callback = std::make_shared<const Callback>(std::move(callback)); }
    void removeCallback() { _callback = nullptr; }

    /// Writes the value under the name into the save store's dictionary, when the statistic is saved.
    void save() const;
    /// Empties the watcher slot and reads the value back (the default when missing or unusable).
    void load();

  private:
    Rule _func;
    double _default;
    double _value;
    std::string _name;
    bool _temporary;
    bool _needSave;
    /// Shared, so that a call holds the function it runs even when that empties or refills the slot.
    std::shared_ptr<const Callback> _callback;
};

}  // namespace velmorra
