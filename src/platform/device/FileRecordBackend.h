#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/device/FileSystem.h"
#include "platform/device/RecordBackend.h"

namespace platform {

/// Records as JSON files in one save folder: `<folder>/<name>.json`, with the previous good version
/// beside it as `<name>.json.bak`.
///
/// A write never touches the record in place: the new text goes to `<name>.json.tmp`, is synced, and
/// is renamed over the record, and the folder is synced; a kill or a full disk at any step leaves the
/// old record or the new one, whole. A record that cannot be parsed is renamed to
/// `<name>.json.broken-<n>` (a number not yet used, so it is never overwritten) and the backup is used,
/// or an empty record when there is none. Integers are written as `1` and reals as `1.0`, so each value
/// reads back with the type it was stored with.
class FileRecordBackend final : public RecordBackend {
  public:
    explicit FileRecordBackend(std::string folder, std::shared_ptr<FileSystem> files = nullptr);

    nlohmann::json load(const std::string& name) override;
    bool store(const std::string& name, const nlohmann::json& fields) override;

    const std::string& folder() const { return _folder; }
    std::string recordPath(const std::string& name) const;
    std::string backupPath(const std::string& name) const;

  private:
    enum class Found {
        Good,
        Missing,
        Unreadable,
    };
    /// Reads and parses one record file; `text` gets its bytes, `reason` why it is unreadable.
    Found readRecord(const std::string& path, nlohmann::json& fields, std::string& text, std::string& reason);
    /// Renames an unreadable file to a name no file has yet; "" or the reason it failed. `asName` gets
    /// the new path.
    std::string setAside(const std::string& path, std::string& asName);
    /// Writes a temporary file, syncs it and renames it over `path`; "" or what went wrong.
    std::string replaceWhole(const std::string& path, const std::string& bytes);
    nlohmann::json recover(const std::string& name, const std::string& reason);

    std::string _folder;
    std::shared_ptr<FileSystem> _files;
    /// The text of each record as last known good on the device, which the next store keeps as backup.
    std::map<std::string, std::string> _lastGood;
    /// What each backup file is known to hold, to spare writing it again.
    std::map<std::string, std::string> _backupHolds;
    /// Records whose unreadable file could not be set aside: they are never written over it.
    std::set<std::string> _blocked;
};

}  // namespace platform
