/*
 * HeldFile opens an existing file for reading and writing and keeps it held until it is destroyed,
 * so tests can see how code copes with a file that another program has open. On Windows the handle
 * is opened with no sharing; elsewhere an exclusive flock is taken. Failure throws, and the object
 * cannot be copied.
 */
#pragma once

#include <filesystem>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zd::testing {

// Holds a file the way another program editing it would, until destroyed.
class HeldFile {
  public:
    explicit HeldFile(const std::filesystem::path& file) {
#ifdef _WIN32
        handle_ = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE) {
            throw std::runtime_error("cannot hold test file");
        }
#else
        descriptor_ = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        // LOCK_NB makes a lock already held elsewhere fail at once instead of waiting. The
        // descriptor is closed before throwing because the destructor of a half-built object does
        // not run.
        if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            if (descriptor_ >= 0) {
                ::close(descriptor_);
            }
            throw std::runtime_error("cannot hold test file");
        }
#endif
    }

    ~HeldFile() {
#ifdef _WIN32
        ::CloseHandle(handle_);
#else
        ::close(descriptor_);
#endif
    }

    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

  private:
#ifdef _WIN32
    HANDLE handle_;
#else
    int descriptor_;
#endif
};

}  // namespace zd::testing
