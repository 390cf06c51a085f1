/*
 * Keeps one shared record per name, loaded on first open, and later walks the same map to flush.
 */
#include "platform/device/RecordStore.h"

#include <utility>

namespace platform {

RecordStore::RecordStore(std::shared_ptr<RecordBackend> backend) : _backend(std::move(backend)) {}

std::shared_ptr<LocalRecord> RecordStore::open(const std::string& name) {
    auto& slot = _open[name];
    if (!slot) {
        slot = std::make_shared<LocalRecord>(name, _backend->load(name), _backend);
    }
    return slot;
}

void RecordStore::flushPending() {
    for (auto& [name, record] : _open) {
        // A record whose ownerFlushesOnly() is true is skipped, even with changes pending.
        if (record->pending() && !record->ownerFlushesOnly()) {
            record->flush();
        }
    }
}

}  // namespace platform
