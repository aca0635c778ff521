/*
 * Answers three questions about the running system through Windows calls: physical and page-file
 * memory figures, the path of this program's executable, and how the starting process asked for
 * its first window to be shown. Each method stands alone, keeps no state and reports failure as an
 * empty result rather than an error.
 */
#include <windows.h>

#include <string>

#include "platform/platform_system_info.h"

namespace zd {

std::optional<MemoryStatus> PlatformSystemInfo::memory_status() {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx needs dwLength set to the structure's size before the call, or the call
    // fails.
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status)) {
        return std::nullopt;
    }
    return MemoryStatus{status.ullTotalPhys, status.ullAvailPhys, status.ullTotalPageFile,
                        status.ullAvailPageFile};
}

std::filesystem::path PlatformSystemInfo::executable_path() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // A result that fills the whole buffer may have been cut: grow until it is not.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        // Doubling from MAX_PATH (260) tries 520, then 1040 and so on, until the returned length
        // is shorter than the buffer.
        path.resize(path.size() * 2);
    }
}

std::optional<StartupShow> PlatformSystemInfo::startup_show_command() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoW(&startup);
    // Without STARTF_USESHOWWINDOW the wShowWindow field carries no request, so no preference is
    // reported.
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) {
        return std::nullopt;
    }
    switch (startup.wShowWindow) {
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
            return StartupShow::Minimised;
        case SW_SHOWMAXIMIZED:
            return StartupShow::Maximised;
        // Every other show command, SW_HIDE included, counts as Normal.
        default:
            return StartupShow::Normal;
    }
}

}  // namespace zd
