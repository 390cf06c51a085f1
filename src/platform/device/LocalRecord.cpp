/*
 * Holds a record's fields as one JSON object; edits mark it pending, and only a successful `flush`
 * clears that mark.
 */
#include "platform/device/LocalRecord.h"

#include <utility>

namespace platform {

// Anything but an object becomes an empty one, since the keyed calls below need an object.
LocalRecord::LocalRecord(std::string name, nlohmann::json fields, std::shared_ptr<RecordBackend> backend)
    : _name(std::move(name)),
      _fields(fields.is_object() ? std::move(fields) : nlohmann::json::object()),
      _backend(std::move(backend)) {}

const nlohmann::json& LocalRecord::field(const std::string& key) const {
    // Static, so the reference returned for a missing key outlives the call.
    static const nlohmann::json kNull;
    const auto found = _fields.find(key);
    return found == _fields.end() ? kNull : *found;
}

void LocalRecord::set(const std::string& key, nlohmann::json value) {
    _fields[key] = std::move(value);
    _pending = true;
}

void LocalRecord::remove(const std::string& key) {
    if (_fields.erase(key) > 0) {
        _pending = true;
    }
}

void LocalRecord::clear() {
    _fields = nlohmann::json::object();
    _pending = true;
}

std::uint32_t LocalRecord::size() const {
    // An empty object would dump as `{}`, 2 bytes, so it is caught first; `{"a":1}` counts 7.
    if (_fields.empty()) {
        return 0;
    }
    return static_cast<std::uint32_t>(_fields.dump().size());
}

bool LocalRecord::flush() {
    if (!_backend->store(_name, _fields)) {
        return false;
    }
    _pending = false;
    return true;
}

}  // namespace platform
