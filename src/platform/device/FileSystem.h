#pragma once

#include <string>

namespace platform {

/// The few file operations the record files need, each one step that can fail on its own. Production
/// code uses `PosixFileSystem`; tests put a failing one in its place. Every operation gives "" on
/// success and otherwise a short reason ("No space left on device").
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    enum class Presence {
        Found,
        Missing,
        Failed,
    };

    /// Reads the whole file into `bytes`; `reason` is set when reading failed.
    virtual Presence read(const std::string& path, std::string& bytes, std::string& reason) = 0;
    virtual bool exists(const std::string& path) = 0;
    /// Creates or truncates the file and writes all of `bytes`; no sync.
    virtual std::string write(const std::string& path, const std::string& bytes) = 0;
    /// Forces a file's data, or a folder's entries, onto the device.
    virtual std::string sync(const std::string& path) = 0;
    /// Renames a file, replacing what `to` named.
    virtual std::string rename(const std::string& from, const std::string& to) = 0;
    virtual std::string remove(const std::string& path) = 0;
    /// Creates the folder and its parents when missing.
    virtual std::string makeFolder(const std::string& path) = 0;
};

}  // namespace platform
