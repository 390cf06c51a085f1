#pragma once

#include "platform/device/FileSystem.h"

namespace platform {

/// The real file system, through the system's own POSIX calls, so that sync really reaches the device.
class PosixFileSystem final : public FileSystem {
  public:
    Presence read(const std::string& path, std::string& bytes, std::string& reason,
                  std::size_t mostBytes) override;
    bool exists(const std::string& path) override;
    std::string create(const std::string& path, const std::string& bytes) override;
    std::string sync(const std::string& path) override;
    std::string rename(const std::string& from, const std::string& to) override;
    std::string remove(const std::string& path) override;
    std::string makeFolder(const std::string& path) override;
};

}  // namespace platform
