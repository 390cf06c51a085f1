#include "platform/entity/PropertyReference.h"

namespace platform {

namespace {
constexpr char kOwnerMark = '@';
constexpr char kSeparator = '.';
}  // namespace

PropertyReference::PropertyReference(std::string_view path) : _path(path) {
    if (path.size() < 4 || path.front() != kOwnerMark) {
        return;
    }
    const std::string_view rest = path.substr(1);
    const std::size_t dot = rest.find(kSeparator);
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) {
        return;
    }
    _component = std::string(rest.substr(0, dot));
    _property = std::string(rest.substr(dot + 1));
}

}  // namespace platform
