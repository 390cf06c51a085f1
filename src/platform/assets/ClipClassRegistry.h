#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/MovieClip.h"

namespace platform {

/// The C++ classes of clips whose frame scripts do more than the clip files can say. A class is a
/// `MovieClip` subclass with the constructor `(std::shared_ptr<const ClipDefinition>, SymbolFactory)`;
/// the library makes it for the symbols it is registered under, and the definition fills it.
class ClipClassRegistry {
  public:
    using Maker =
        std::function<std::shared_ptr<MovieClip>(std::shared_ptr<const ClipDefinition>, SymbolFactory)>;

    /// Registers `T` under `name`: a symbol of that name, or any clip whose `class` names it.
    template <class T>
    void add(const std::string& name) {
        _makers[name] = [](std::shared_ptr<const ClipDefinition> definition, SymbolFactory symbols) {
            return std::make_shared<T>(std::move(definition), std::move(symbols));
        };
    }
    const Maker* find(std::string_view name) const {
        const auto found = _makers.find(name);
        return found == _makers.end() ? nullptr : &found->second;
    }

  private:
    std::map<std::string, Maker, std::less<>> _makers;
};

}  // namespace platform
