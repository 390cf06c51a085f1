#pragma once

#include <string>

#include "platform/device/PosixFileSystem.h"

/// The real file system, except that from one chosen step on every change fails, as if the process had
/// been killed there: the failing write leaves half its bytes behind. Reads keep working. It can also
/// fail every write with a reason of its own, as a full disk does, and nothing else.
class CrashingFileSystem final : public platform::FileSystem {
  public:
    /// Steps are counted from 0 over create, sync, rename, remove and makeFolder; -1 never crashes.
    int crashAt = -1;
    std::string writeFailure;
    int steps = 0;

    Presence read(const std::string& path, std::string& bytes, std::string& reason,
                  std::size_t mostBytes) override {
        return _real.read(path, bytes, reason, mostBytes);
    }
    bool exists(const std::string& path) override { return _real.exists(path); }
    std::string create(const std::string& path, const std::string& bytes) override {
        if (crashed()) {
            _real.create(path, bytes.substr(0, bytes.size() / 2));
            return kGone;
        }
        if (!writeFailure.empty()) {
            _real.create(path, bytes.substr(0, bytes.size() / 2));
            return writeFailure;
        }
        return _real.create(path, bytes);
    }
    std::string sync(const std::string& path) override { return crashed() ? kGone : _real.sync(path); }
    std::string rename(const std::string& from, const std::string& to) override {
        return crashed() ? kGone : _real.rename(from, to);
    }
    std::string remove(const std::string& path) override { return crashed() ? kGone : _real.remove(path); }
    std::string makeFolder(const std::string& path) override {
        return crashed() ? kGone : _real.makeFolder(path);
    }

  private:
    static constexpr const char* kGone = "killed";
    bool crashed() { return crashAt >= 0 && steps++ >= crashAt; }

    platform::PosixFileSystem _real;
};
