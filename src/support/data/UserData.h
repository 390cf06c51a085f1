#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/device/LocalRecord.h"
#include "support/data/Value.h"

namespace velmorra {

/// The save store: every key of the player's progress and settings in one dictionary, kept in memory
/// for the run and written whole into one local record (field "dictionary") by `save` and `clear`, and
/// at no other time. One per run, through `instance`.
class UserData {
  public:
    using Dictionary = std::map<std::string, Value>;

    /// The run's store, made on first use with an empty dictionary and no record.
    static UserData& instance();

    /// Opens the device's record `name` and adopts its dictionary, dropping the one in memory. False
    /// when the record was empty. Writes nothing.
    bool loadLocal(const std::string& name);

    /// Puts the value under the key, in memory; saves at once only while `autoSave` is on.
    void setData(const std::string& key, Value value);
    /// The value under the key. When the key holds nothing and a default is given, the default is
    /// stored under the key and given back; with no default a missing key gives nothing.
    Value getData(const std::string& key, Value defaultValue = Value());

    /// Writes the whole dictionary into the record and flushes it to the device. False when it did not
    /// reach the device (already reported); the dictionary in memory is kept either way.
    bool save();
    /// Empties the record, starts an empty dictionary, sets `isFirst` and saves.
    void clear();

    /// The record's size in bytes; 0 while no record is open.
    std::uint32_t dataSize() const;
    bool autoSave() const { return _autoSave; }
    void setAutoSave(bool on) { _autoSave = on; }
    bool isFirst() const { return _isFirst; }
    const Dictionary& dictionary() const { return _dictionary; }

  private:
    std::shared_ptr<platform::LocalRecord> _record;
    Dictionary _dictionary;
    bool _autoSave = false;
    bool _isFirst = false;
};

}  // namespace velmorra
