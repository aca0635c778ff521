#include "platform/new_file_creator.h"

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <memory>

namespace zd {
namespace {

using SecurityDescriptor = std::unique_ptr<void, decltype(&::LocalFree)>;

std::error_code creation_error(DWORD code) {
    if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) {
        return std::make_error_code(std::errc::file_exists);
    }
    return {static_cast<int>(code), std::system_category()};
}

}  // namespace

std::FILE* create_new_file_for_writing(const std::filesystem::path& file,
                                       const std::filesystem::path& replaced,
                                       std::error_code& error) {
    // The old file's access list, its inherited entries marked as such: the new file gets its
    // own entries, and inherits from the folder as the old one did unless the old one was
    // protected from inheriting. A new file takes the folder's, as any new file does.
    SecurityDescriptor old_security(nullptr, &::LocalFree);
    if (!replaced.empty()) {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        const DWORD result =
            ::GetNamedSecurityInfoW(replaced.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, nullptr, nullptr, &descriptor);
        if (result != ERROR_SUCCESS) {
            error = creation_error(result);
            return nullptr;
        }
        old_security.reset(descriptor);
    }
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), old_security.get(), FALSE};
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                        old_security ? &attributes : nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = creation_error(::GetLastError());
        return nullptr;
    }
    const int descriptor =
        ::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor == -1) {
        error.assign(errno, std::generic_category());
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE* stream = ::_fdopen(descriptor, "wb");
    if (stream == nullptr) {
        error.assign(errno, std::generic_category());
        ::_close(descriptor);
    }
    return stream;
}

}  // namespace zd
