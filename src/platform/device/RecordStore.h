#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/device/LocalRecord.h"
#include "platform/device/RecordBackend.h"

namespace platform {

/// The open local records of a run, by name, over one backend. Opening a name twice gives the same
/// record. The host calls `flushPending` when the application ends, which is how records that are
/// never flushed explicitly reach the device; a record flushed after its last change is not written
/// again.
class RecordStore {
  public:
    explicit RecordStore(std::shared_ptr<RecordBackend> backend);

    /// The record `name`, loaded on first open; empty when none is stored. Names are plain file names
    /// ("dravelk2"): letters, digits, '_', '-' and '.', not starting with a dot.
    std::shared_ptr<LocalRecord> open(const std::string& name);

    /// Flushes every open record with pending changes.
    void flushPending();

  private:
    std::shared_ptr<RecordBackend> _backend;
    std::map<std::string, std::shared_ptr<LocalRecord>> _open;
};

}  // namespace platform
