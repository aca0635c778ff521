#include "platform/regular_file_opener.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>

namespace zd {

std::FILE* open_regular_file_for_reading(const std::filesystem::path& file) {
    // Others may go on reading, writing and deleting meanwhile: the read takes a moment only.
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    // A reserved name (CON, NUL, COM1) opens a device and a pipe name a pipe; only a file on
    // a disk is read. A directory does not open without backup semantics.
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(handle) != FILE_TYPE_DISK ||
        ::GetFileInformationByHandle(handle, &information) == 0 ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    const int descriptor =
        ::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor == -1) {
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE* stream = ::_fdopen(descriptor, "rb");
    if (stream == nullptr) {
        ::_close(descriptor);
    }
    return stream;
}

}  // namespace zd
