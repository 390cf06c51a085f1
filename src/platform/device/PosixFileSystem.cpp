#include "platform/device/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunkBytes = 64 * 1024;

std::string lastError() {
    return std::error_code(errno, std::generic_category()).message();
}

/// Closes a descriptor when it goes out of scope, unless `close` already did and checked it.
class Descriptor {
  public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    /// "" or the reason: a failed close can be the first news of a failed write.
    std::string close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0 ? std::string() : lastError();
    }

  private:
    int _fd;
};

std::string largerThan(std::size_t mostBytes) {
    return "larger than " + std::to_string(mostBytes) + " bytes";
}

/// "" for a regular file of at most `mostBytes`, else what it is.
std::string whyNotAFileToRead(int fd, std::size_t mostBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return lastError();
    }
    if (S_ISDIR(info.st_mode)) {
        return "a folder, not a file";
    }
    if (!S_ISREG(info.st_mode)) {
        return "not a regular file";
    }
    if (static_cast<std::uintmax_t>(info.st_size) > mostBytes) {
        return largerThan(mostBytes);
    }
    return {};
}

}  // namespace

FileSystem::Presence PosixFileSystem::read(const std::string& path, std::string& bytes, std::string& reason,
                                           std::size_t mostBytes) {
    bytes.clear();
    // Opened without waiting, or a pipe put where a file should be would hold the caller until
    // something wrote to it.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        // A save folder that is missing, or a file where it should be, holds no record either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return Presence::Missing;
        }
        reason = lastError();
        return Presence::Failed;
    }
    if (reason = whyNotAFileToRead(file.get(), mostBytes); !reason.empty()) {
        return Presence::Failed;
    }
    std::string chunk(kReadChunkBytes, '\0');
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            reason = lastError();
            return Presence::Failed;
        }
        if (got == 0) {
            return Presence::Found;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
        // The file may grow while it is read.
        if (bytes.size() > mostBytes) {
            reason = largerThan(mostBytes);
            bytes.clear();
            return Presence::Failed;
        }
    }
}

bool PosixFileSystem::exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string PosixFileSystem::create(const std::string& path, const std::string& bytes) {
    // Exclusive: a file or a link already under the name makes this fail rather than be written through.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    if (!file.valid()) {
        return lastError();
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        done += static_cast<std::size_t>(put);
    }
    return file.close();
}

std::string PosixFileSystem::sync(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        return lastError();
    }
    if (::fsync(file.get()) != 0) {
        return lastError();
    }
    return file.close();
}

std::string PosixFileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::string() : lastError();
}

std::string PosixFileSystem::remove(const std::string& path) {
    // unlink takes a link away itself, whatever it names.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        return {};
    }
    return lastError();
}

std::string PosixFileSystem::makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error ? error.message() : std::string();
}

}  // namespace platform
