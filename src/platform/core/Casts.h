#pragma once

#include <memory>
#include <typeinfo>

namespace platform {

/// `std::dynamic_pointer_cast`, quicker where the object is of type T itself, as the components and
/// pictures that the game looks up by name every frame mostly are: that is told by the object's type
/// record alone, and only other cases (a base class, another type) take the walk through the class tree.
template <class T, class U>
std::shared_ptr<T> castTo(const std::shared_ptr<U>& object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (typeid(*object) == typeid(T)) {
        return std::static_pointer_cast<T>(object);
    }
    return std::dynamic_pointer_cast<T>(object);
}

}  // namespace platform
