#include "platform/folder_lock.h"

#include <windows.h>

namespace zd {
namespace {

// A handle on the folder itself would also stand in the way of every rename into it (the
// program's saves), so a file of the program's own is held instead, shared with nobody: while
// it is held, no other process can open, delete or replace it.
constexpr wchar_t kLockFileName[] = L".zadudeded.lock";

bool is_plain_file(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    return ::GetFileType(handle) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(handle, &information) != 0 &&
           (information.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
           information.nNumberOfLinks == 1;
}

// The link itself, never its target, is opened: a link, a second name of another file or
// anything else but a plain file of its own gives no lock (ERROR_FILE_EXISTS).
HANDLE open_lock_file(const std::filesystem::path& file) {
    const HANDLE handle =
        ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE || is_plain_file(handle)) {
        return handle;
    }
    ::CloseHandle(handle);
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// Removes the name only: a linked file or a link's target stays as it is.
void remove_stand_in(const std::filesystem::path& file) {
    if (::DeleteFileW(file.c_str()) == 0) {
        ::RemoveDirectoryW(file.c_str());
    }
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kLockFileName;
    HANDLE handle = open_lock_file(file);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_SHARING_VIOLATION) {
        remove_stand_in(file);
        handle = open_lock_file(file);
    }
    if (handle == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_SHARING_VIOLATION) {
            state_ = State::HeldElsewhere;
        }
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

void allow_lock_holder_to_come_forward() {
    ::AllowSetForegroundWindow(ASFW_ANY);
}

}  // namespace zd
