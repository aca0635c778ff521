#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "platform/platform_launcher.h"
#include "platform/win32/wide_text.h"

namespace zd {
namespace {

// The Windows directory, however long it is.
std::wstring windows_directory() {
    std::wstring directory(MAX_PATH, L'\0');
    for (;;) {
        const UINT length =
            ::GetWindowsDirectoryW(directory.data(), static_cast<UINT>(directory.size()));
        if (length == 0) {
            return {};
        }
        if (length < directory.size()) {
            directory.resize(length);
            return directory;
        }
        directory.resize(length);
    }
}

}  // namespace

bool PlatformLauncher::viewer_exists() {
    const std::wstring directory = windows_directory();
    if (directory.empty()) {
        return false;
    }
    const std::wstring separator = directory.ends_with(L'\\') ? L"" : L"\\";
    const DWORD attributes = ::GetFileAttributesW((directory + separator + L"Notepad.EXE").c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void PlatformLauncher::open_in_viewer(const std::filesystem::path& document) {
    // Notepad is named without a directory, so the system's program search decides which one
    // starts; it takes the rest of the command line as one path, spaces and all.
    std::wstring command_line = L"Notepad.exe " + document.wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &process)) {
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
}

void PlatformLauncher::open_url(std::string_view url) {
    ::ShellExecuteW(nullptr, L"open", to_wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace zd
