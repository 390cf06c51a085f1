#pragma once

#include <cstdint>
#include <memory>

#include "platform/physics/BodyOwner.h"
#include "platform/physics/PhysShapeDef.h"

namespace platform {

class PhysBody;

/// One shape of a body as the engine holds it. Owned by its body; it lives until the shape is
/// destroyed or its body is. Contact reports hand these out.
class PhysShape {
  public:
    /// Only a body makes shapes.
    class Key {
        friend class PhysBody;
        Key() = default;
    };

    PhysShape(Key, PhysBody& body, const PhysShapeDef& def);
    virtual ~PhysShape();
    PhysShape(const PhysShape&) = delete;
    PhysShape& operator=(const PhysShape&) = delete;

    PhysBody& body() const { return _body; }
    PhysShapeDef::Kind kind() const { return _kind; }
    bool isSensor() const;
    double density() const;
    double friction() const;
    double restitution() const;
    std::uint16_t categoryBits() const;
    std::uint16_t maskBits() const;
    /// The game-side owner, or null once it is gone.
    std::shared_ptr<BodyOwner> owner() const { return _owner.lock(); }

    struct Native;
    Native& native() const { return *_native; }

  private:
    PhysBody& _body;
    PhysShapeDef::Kind _kind;
    std::weak_ptr<BodyOwner> _owner;
    std::unique_ptr<Native> _native;
};

}  // namespace platform
