#pragma once

#include <cstddef>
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

    /// Reads a regular file whole into `bytes`, when it holds at most `mostBytes`. Anything else under
    /// the name (a folder, a device, a pipe, a larger file) fails with a `reason`, and is never waited
    /// on. A link is followed to what it names.
    virtual Presence read(const std::string& path, std::string& bytes, std::string& reason,
                          std::size_t mostBytes) = 0;
    /// Whether anything is under the name, a link that leads nowhere included.
    virtual bool exists(const std::string& path) = 0;
    /// Creates a new file holding all of `bytes`; no sync. Fails when anything is already under the
    /// name: a link there is never followed, so nothing outside its folder is written.
    virtual std::string create(const std::string& path, const std::string& bytes) = 0;
    /// Forces a file's data, or a folder's entries, onto the device.
    virtual std::string sync(const std::string& path) = 0;
    /// Renames a file, replacing what `to` named. A link is renamed itself, never what it names.
    virtual std::string rename(const std::string& from, const std::string& to) = 0;
    /// Removes the name; a link goes, not what it names. Nothing there is no failure.
    virtual std::string remove(const std::string& path) = 0;
    /// Creates the folder and its parents when missing.
    virtual std::string makeFolder(const std::string& path) = 0;
};

}  // namespace platform
