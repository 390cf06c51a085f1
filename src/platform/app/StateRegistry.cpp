/*
 * Keeps named providers in a vector, not a map, so that a snapshot lists fields in the order they
 * were first provided.
 */
#include "platform/app/StateRegistry.h"

#include <algorithm>
#include <exception>

namespace platform {

void StateRegistry::provide(const std::string& field, Provider provider) {
    for (auto& entry : _fields) {
        if (entry.first == field) {
            entry.second = std::move(provider);
            return;
        }
    }
    _fields.emplace_back(field, std::move(provider));
}

void StateRegistry::remove(const std::string& field) {
    // An unknown field is ignored. A field removed and then provided again goes to the end.
    std::erase_if(_fields, [&](const auto& entry) { return entry.first == field; });
}

bool StateRegistry::has(const std::string& field) const {
    return std::any_of(_fields.begin(), _fields.end(),
                       [&](const auto& entry) { return entry.first == field; });
}

StateRegistry::Json StateRegistry::snapshot() const {
    Json state = Json::object();
    // A copy, so that a provider may add or remove fields while the state is gathered.
    const auto fields = _fields;
    for (const auto& [field, provider] : fields) {
        try {
            // An empty provider also reports null instead of being called. Only exceptions derived
            // from `std::exception` are caught below; others leave the snapshot.
            state[field] = provider ? provider() : Json();
        } catch (const std::exception&) {
            state[field] = Json();
        }
    }
    return state;
}

}  // namespace platform
