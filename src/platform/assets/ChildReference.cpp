#include "platform/assets/ChildReference.h"

namespace platform {
namespace {

/// Cannot stand in a symbol name, which is a file stem or an XML attribute.
constexpr char SEPARATOR = '\x1f';

}  // namespace

std::string ChildReference::encode() const {
    if (frame.empty()) {
        return symbol;
    }
    return symbol + SEPARATOR + frame + (play ? std::string(1, SEPARATOR) : std::string());
}

ChildReference ChildReference::decode(std::string_view text) {
    const auto first = text.find(SEPARATOR);
    if (first == std::string_view::npos) {
        return {std::string(text), {}, false};
    }
    const auto second = text.find(SEPARATOR, first + 1);
    const auto frame = text.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    return {std::string(text.substr(0, first)), std::string(frame), second != std::string_view::npos};
}

}  // namespace platform
