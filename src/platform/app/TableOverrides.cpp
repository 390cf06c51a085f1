/*
 * Answers from the run's overrides first, even when one is empty, then from the embedded files.
 */
#include "platform/app/TableOverrides.h"

#include "platform/assets/EmbeddedFiles.h"

namespace platform {

std::string_view TableOverrides::table(std::string_view name) const {
    if (auto found = _tables.find(name); found != _tables.end()) {
        return found->second;
    }
    return embeddedFile(name);
}

}  // namespace platform
