/*
 * Searches for an object by dotted path, one name per level, and keeps the containers and stamps
 * it passed so that a repeated question costs only comparisons.
 */
#include "platform/display/PathTrail.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

std::shared_ptr<DisplayObject> PathTrail::follow(const DisplayObjectContainer& root, std::string_view path) {
    const DisplayObjectContainer* here = &root;
    std::shared_ptr<DisplayObject> found;
    std::size_t hops = 0;
    while (here != nullptr) {
        if (hops < kMostHops) {
            _hops[hops] = {here, here->childrenStamp()};
        }
        ++hops;
        const auto dot = path.find('.');
        found = here->getChildByName(path.substr(0, dot));
        if (!found || dot == std::string_view::npos) {
            break;
        }
        path.remove_prefix(dot + 1);
        here = found->asContainer();
        if (here == nullptr) {
            found = nullptr;  // the path goes on below something that holds no children
        }
    }
    // A ninth container would go unrecorded, so the count becomes 0 and holds() answers false. A
    // search that finds nothing keeps its hops, so a miss holds too until a stamp changes.
    _hopCount = hops <= kMostHops ? hops : 0;
    _found = found;
    return found;
}

bool PathTrail::holds(const DisplayObjectContainer& root) const {
    if (_hopCount == 0 || _hops[0].container != &root) {
        return false;
    }
    // Goes from the root down because the pointers own nothing: a container is read only after the
    // stamps above it have matched.
    for (std::size_t i = 0; i < _hopCount; ++i) {
        if (_hops[i].container->childrenStamp() != _hops[i].stamp) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
