#include "platform/storage_flush.h"

#include <windows.h>

namespace zd {

bool flush_file_to_storage(const std::filesystem::path& file) {
    // FlushFileBuffers needs a handle with write access; others may go on reading meanwhile.
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool flushed = FlushFileBuffers(handle) != 0;
    CloseHandle(handle);
    return flushed;
}

}  // namespace zd
