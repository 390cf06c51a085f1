#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace platform {

/// A named value a component lets others read and, when it has a setter, write; reached by text paths
/// (see PropertyReference). Values are typed: asking for the wrong type finds nothing.
template <class T>
class Property;

class PropertyBase {
  public:
    explicit PropertyBase(const std::type_info& type) : _type(&type) {}
    virtual ~PropertyBase() = default;

    /// This property as one of type T, or null when it holds another type. Renderers ask for their
    /// entity's position every frame, so the type is told by its record, not by a cast through the
    /// class tree; the names decide only where the records' addresses differ.
    template <class T>
    const Property<T>* as() const {
        return _type == &typeid(T) || *_type == typeid(T) ? static_cast<const Property<T>*>(this) : nullptr;
    }

  private:
    const std::type_info* _type;
};

template <class T>
class Property final : public PropertyBase {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Property(Getter getter, Setter setter)
        : PropertyBase(typeid(T)), _get(std::move(getter)), _set(std::move(setter)) {}

    T get() const { return _get(); }
    bool writable() const { return static_cast<bool>(_set); }
    /// Gives false, changing nothing, when the property is read-only.
    bool set(const T& value) const {
        if (!_set) {
            return false;
        }
        _set(value);
        return true;
    }

  private:
    Getter _get;
    Setter _set;
};

/// The properties one component exposes, by name.
class PropertySet {
  public:
    template <class T>
    void expose(std::string name, typename Property<T>::Getter getter,
                typename Property<T>::Setter setter = {}) {
        _entries.insert_or_assign(std::move(name),
                                  std::make_unique<Property<T>>(std::move(getter), std::move(setter)));
    }

    /// The property of that name and type, or null.
    template <class T>
    const Property<T>* find(std::string_view name) const {
        const PropertyBase* found = findAny(name);
        return found != nullptr ? found->as<T>() : nullptr;
    }
    /// The property of that name whatever its type, or null.
    const PropertyBase* findAny(std::string_view name) const {
        const auto it = _entries.find(name);
        return it == _entries.end() ? nullptr : it->second.get();
    }

  private:
    std::map<std::string, std::unique_ptr<PropertyBase>, std::less<>> _entries;
};

}  // namespace platform
