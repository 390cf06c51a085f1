#pragma once

#include <string>
#include <utility>

namespace platform {

/// An event sent on an entity's channel and heard by the listeners of its type. Events with data
/// (a contact, say) derive from it; listeners that want the data cast to the kind they expect.
class EntityEvent {
  public:
    explicit EntityEvent(std::string type) : _type(std::move(type)) {}
    virtual ~EntityEvent() = default;
    EntityEvent(const EntityEvent&) = default;
    EntityEvent& operator=(const EntityEvent&) = default;

    const std::string& type() const { return _type; }

  private:
    std::string _type;
};

}  // namespace platform
