#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/RecordBackend.h"

namespace platform {

/// One named local record: a JSON object of fields, held in memory and written to the device whole by
/// `flush`. Changes between flushes are pending; `RecordStore::flushPending` writes those of every open
/// record. Made by `RecordStore::open`; whoever holds it may keep it, and it keeps its backend alive.
class LocalRecord {
  public:
    LocalRecord(std::string name, nlohmann::json fields, std::shared_ptr<RecordBackend> backend);

    const std::string& name() const { return _name; }

    /// The fields, always an object.
    const nlohmann::json& fields() const { return _fields; }
    /// The field's value, or null when the record has no such field.
    const nlohmann::json& field(const std::string& key) const;
    bool has(const std::string& key) const { return _fields.contains(key); }

    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    /// Drops every field. The stored copy is replaced at the next flush.
    void clear();

    /// Bytes of the record's encoding as it stands in memory; 0 while it holds no field.
    std::uint32_t size() const;
    /// True when the record changed since it was loaded or last flushed.
    bool pending() const { return _pending; }
    /// A record that only its owner writes, at moments of its choosing: `RecordStore::flushPending`
    /// passes it by, even when an earlier flush failed and left it pending.
    void setOwnerFlushesOnly(bool only) { _ownerFlushesOnly = only; }
    bool ownerFlushesOnly() const { return _ownerFlushesOnly; }

    /// Writes the whole record to the device. False when it did not get there (the backend reports
    /// why); the record in memory stays as it is, still pending.
    bool flush();

  private:
    std::string _name;
    nlohmann::json _fields;
    std::shared_ptr<RecordBackend> _backend;
    bool _pending = false;
    bool _ownerFlushesOnly = false;
};

}  // namespace platform
