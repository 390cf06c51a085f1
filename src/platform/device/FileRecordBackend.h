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
/// A write never touches the record in place: the new text goes to `<name>.json.tmp`, created afresh
/// (whatever was under that name goes first, and a link there is never followed), is synced, and is
/// renamed over the record, and the folder is synced; a kill or a full disk at any step leaves the old
/// record or the new one, whole. A record that cannot be parsed, or is no regular file of at most
/// 16 MiB (a folder, a pipe, a link to a device), is renamed to `<name>.json.broken-<n>` (a number
/// not yet used, so it is never overwritten; a link is renamed itself). Then, as when the record is
/// missing, the backup is used, with one line that says so, on every launch until a save succeeds;
/// with no good backup the record starts empty. Integers are written as `1` and reals as `1.0`, so
/// each value reads back with the type it was stored with.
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
    /// Sets the unreadable record aside; the line that tells what became of it.
    std::string setAsideLine(const std::string& name, const std::string& reason);
    /// The backup's fields when it is good, else an empty record; `line` says what happened to the
    /// record and is reported with the outcome, unless nothing was there and `sayAlways` is false.
    nlohmann::json fallBack(const std::string& name, std::string line, bool sayAlways);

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
