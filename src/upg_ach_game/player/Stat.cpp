#include "upg_ach_game/player/Stat.h"

#include <cmath>

#include "support/data/UserData.h"

namespace velmorra {

Stat::Stat(Rule func, std::string name, bool temporary, double defaultValue, bool needSave)
    : _func(std::move(func)),
      _default(defaultValue),
      _value(defaultValue),
      _name(std::move(name)),
      _temporary(temporary),
      _needSave(needSave) {}

void Stat::setValue(double v) {
    _value = _func(_value, v);
    if (_callback) {
        // The slot may be emptied or refilled by the call itself.
        const std::shared_ptr<const Callback> call = _callback;
        (*call)(_name, _value);
    }
}

void Stat::reset(bool full) {
    if (_temporary || full) {
        _value = _default;
    }
}

void Stat::save() const {
    if (_needSave) {
        UserData::instance().setData(_name, _value);
    }
}

void Stat::load() {
    _callback = nullptr;
    // A stored value of another type, or one that is not a finite number, cannot be right: the
    // default stands in for it so that no damaged save can poison a balance.
    const Value stored = UserData::instance().getData(_name, Value(_default));
    const bool numeric = stored.isReal() || stored.isInteger();
    const double value = numeric ? stored.toNumber() : _default;
    initValue(std::isfinite(value) ? value : _default);
}

}  // namespace velmorra
