#include "support/data/UserData.h"

#include <limits>

#include "platform/core/Run.h"
#include "platform/device/Device.h"

namespace velmorra {

namespace {

constexpr const char* kDictionaryField = "dictionary";

/// A stored value with the type it was written with; null and anything that is none of the four
/// types reads as nothing. An integer past 32 bits can only have been written by hand: it reads as a
/// real rather than wrapping.
Value fromJson(const nlohmann::json& stored) {
    switch (stored.type()) {
        case nlohmann::json::value_t::boolean:
            return Value(stored.get<bool>());
        case nlohmann::json::value_t::number_integer: {
            const auto wide = stored.get<std::int64_t>();
            const bool fits = wide >= std::numeric_limits<std::int32_t>::min() &&
                              wide <= std::numeric_limits<std::int32_t>::max();
            return fits ? Value(static_cast<std::int32_t>(wide)) : Value(stored.get<double>());
        }
        case nlohmann::json::value_t::number_unsigned: {
            const auto wide = stored.get<std::uint64_t>();
            const bool fits = wide <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
            return fits ? Value(static_cast<std::int32_t>(wide)) : Value(stored.get<double>());
        }
        case nlohmann::json::value_t::number_float:
            return Value(stored.get<double>());
        case nlohmann::json::value_t::string:
            return Value(stored.get<std::string>());
        default:
            return Value();
    }
}

/// Reals are written with a decimal point (2.0 as "2.0") so that they read back as reals. NaN and the
/// infinities have no JSON form and are written as null, which reads back as nothing.
nlohmann::json toJson(const Value& value) {
    switch (value.type()) {
        case Value::Type::None:
            return nullptr;
        case Value::Type::Real:
            return value.toNumber();
        case Value::Type::Integer:
            return value.toInt();
        case Value::Type::Boolean:
            return value.toBool();
        case Value::Type::Text:
            return value.toText();
    }
    return nullptr;
}

}  // namespace

UserData& UserData::instance() {
    return platform::Run::current().single<UserData>();
}

bool UserData::loadLocal(const std::string& name) {
    _record = platform::Device::current().records->open(name);
    // The game's progress reaches the device at `save` and `clear` alone: a save that failed on a
    // full disk must not be written behind the player's back when the program ends.
    _record->setOwnerFlushesOnly(true);
    _dictionary.clear();
    if (_record->size() == 0) {
        _isFirst = true;
        return false;
    }
    const nlohmann::json& stored = _record->field(kDictionaryField);
    if (!stored.is_object()) {
        _isFirst = true;
        return true;
    }
    for (const auto& [key, value] : stored.items()) {
        if (Value read = fromJson(value); !read.isNone()) {
            _dictionary.emplace(key, std::move(read));
        }
    }
    return true;
}

void UserData::setData(const std::string& key, Value value) {
    _dictionary[key] = std::move(value);
    if (_autoSave) {
        save();
    }
}

Value UserData::getData(const std::string& key, Value defaultValue) {
    const auto found = _dictionary.find(key);
    if (found != _dictionary.end() && !found->second.isNone()) {
        return found->second;
    }
    if (defaultValue.isNone()) {
        return Value();
    }
    setData(key, defaultValue);
    return defaultValue;
}

bool UserData::save() {
    if (!_record) {
        return false;
    }
    nlohmann::json written = nlohmann::json::object();
    for (const auto& [key, value] : _dictionary) {
        written[key] = toJson(value);
    }
    _record->set(kDictionaryField, std::move(written));
    return _record->flush();
}

void UserData::clear() {
    if (_record) {
        _record->clear();
        _isFirst = true;
        _dictionary.clear();
    }
    save();
}

std::uint32_t UserData::dataSize() const {
    return _record ? _record->size() : 0;
}

}  // namespace velmorra
