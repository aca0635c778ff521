/*
 * Identifies a window by its process id, window class name and the file name of the program that
 * owns it, and finds this program's own file name the same way. Program paths come from the
 * process image or module name, read into buffers that double until the path fits, and only the
 * part after the last slash or backslash is kept, converted to UTF-8.
 */
#include "platform/win32/window_identity.h"

#include <string_view>
#include <vector>

#include "platform/win32/wide_text.h"

namespace zd {
namespace {

std::string file_name_of(std::wstring_view path) {
    // Both separators count, so "C:\dir/b.exe" gives "b.exe"; a path with neither is kept whole.
    const auto separator = path.find_last_of(L"\\/");
    return to_utf8(separator == std::wstring_view::npos ? path : path.substr(separator + 1));
}

std::string program_of_process(DWORD process_id) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
    if (process == nullptr) {
        return {};
    }
    std::vector<wchar_t> path(MAX_PATH);
    DWORD length = 0;
    for (;;) {
        length = static_cast<DWORD>(path.size());
        if (QueryFullProcessImageNameW(process, 0, path.data(), &length) != 0) {
            break;
        }
        length = 0;
        // Doubling stops once the buffer holds 32768 characters; any failure leaves length zero
        // and so an empty program name.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || path.size() >= 32768) {
            break;
        }
        path.resize(path.size() * 2);
    }
    CloseHandle(process);
    return file_name_of(std::wstring_view(path.data(), length));
}

}  // namespace

PasteWindowIdentity windows_window_identity(HWND window) {
    PasteWindowIdentity identity;
    // A closed or invalid handle gives back the identity with all its defaults.
    if (IsWindow(window) == 0) {
        return identity;
    }
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    identity.process_id = process_id;
    // A window class name has at most 256 characters.
    wchar_t class_name[257] = {};
    const int length = GetClassNameW(window, class_name, 257);
    // GetClassNameW returns 0 on failure, which yields an empty class name.
    identity.class_name = to_utf8(std::wstring_view(class_name, length > 0 ? length : 0));
    identity.program_name = program_of_process(process_id);
    return identity;
}

std::string own_program_file_name() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            return file_name_of(std::wstring_view(path.data(), length));
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace zd
