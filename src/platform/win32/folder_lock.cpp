#include "platform/folder_lock.h"

#include <windows.h>

namespace zd {

FolderLock::FolderLock(std::filesystem::path lock_file) : file_(std::move(lock_file)) {
    // Others may open the file as well, to try the lock and to touch it (call_lock_holder).
    // Hidden: the lock is no business of the user's.
    const HANDLE handle =
        ::CreateFileW(file_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    // A reserved device name or a pipe gives no lock.
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return;
    }
    OVERLAPPED first_byte{};
    if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &first_byte) == 0) {
        if (::GetLastError() == ERROR_LOCK_VIOLATION) {
            state_ = State::HeldElsewhere;
        }
        ::CloseHandle(handle);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    state_ = State::Held;
}

FolderLock::~FolderLock() {
    if (state_ == State::Held) {
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

void call_lock_holder(const std::filesystem::path& lock_file) {
    // The holder runs in the background, where Windows keeps a program from taking the
    // foreground unless the one in front, as this one just started by the user is, allows it.
    ::AllowSetForegroundWindow(ASFW_ANY);
    const HANDLE handle = ::CreateFileW(lock_file.c_str(), FILE_WRITE_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    ::SetFileTime(handle, nullptr, nullptr, &now);
    ::CloseHandle(handle);
}

}  // namespace zd
