// Reads back, through Windows' own functions, what the program left for other Windows programs,
// and prints it as UTF-8 exactly as read:
//   windows_reader profile FILE SECTION KEY   the value GetPrivateProfileStringW gives
//   windows_reader clipboard                  the clipboard's Unicode text
//   windows_reader secret                     one line for each of the formats that keep a copy
//                                             out of clipboard histories: its name, then
//                                             "absent", or its first DWORD in decimal
//   windows_reader formats                    the name or number of each format the clipboard
//                                             offers, one a line
//   windows_reader edit TITLE_PART            the text of the edit control of the first
//                                             top-level window whose title holds TITLE_PART
//                                             (Notepad's), read without touching its keys
//   windows_reader window TITLE               the state of the top-level window of that title
//                                             as Windows sees it: "minimised" or "shown", then
//                                             " foreground" when it is the foreground window
// Exit status 2 when there is nothing to print (no such key, no text on the clipboard, no such
// window).
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool print_utf8(std::wstring_view text) {
    std::string bytes;
    if (!text.empty()) {
        const int length = ::WideCharToMultiByte(
            CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
        bytes.resize(static_cast<std::size_t>(length));
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                              length, nullptr, nullptr);
    }
    DWORD written = 0;
    return ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(),
                       static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
           written == bytes.size();
}

int print_profile_string(const wchar_t* file, const wchar_t* section, const wchar_t* key) {
    // A default no value can hold tells a missing key from an empty one.
    constexpr wchar_t kMissing[] = L"\x1\x2missing";
    std::wstring value(2048, L'\0');
    const DWORD length = ::GetPrivateProfileStringW(section, key, kMissing, value.data(),
                                                    static_cast<DWORD>(value.size()), file);
    value.resize(length);
    if (value == kMissing) {
        return 2;
    }
    return print_utf8(value) ? 0 : 1;
}

// Another program may hold the clipboard open for a moment.
bool open_clipboard() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (::OpenClipboard(nullptr) != 0) {
            return true;
        }
        ::Sleep(100);
    }
    std::fputs("the clipboard could not be opened\n", stderr);
    return false;
}

int print_secret_formats() {
    if (!open_clipboard()) {
        return 1;
    }
    std::wstring report;
    for (const wchar_t* name : {L"ExcludeClipboardContentFromMonitorProcessing",
                                L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
        report += name;
        const UINT format = ::RegisterClipboardFormatW(name);
        HANDLE data = format != 0 ? ::GetClipboardData(format) : nullptr;
        const auto* value = data != nullptr && ::GlobalSize(data) >= sizeof(DWORD)
                                ? static_cast<const DWORD*>(::GlobalLock(data))
                                : nullptr;
        if (value != nullptr) {
            report += L" " + std::to_wstring(*value) + L"\n";
            ::GlobalUnlock(data);
        } else {
            report += L" absent\n";
        }
    }
    ::CloseClipboard();
    return print_utf8(report) ? 0 : 1;
}

int print_clipboard_formats() {
    if (!open_clipboard()) {
        return 1;
    }
    std::wstring report;
    for (UINT format = ::EnumClipboardFormats(0); format != 0;
         format = ::EnumClipboardFormats(format)) {
        wchar_t name[256] = {};
        if (::GetClipboardFormatNameW(format, name, 255) > 0) {
            report += name;
        } else {
            report += std::to_wstring(format);
        }
        report += L"\n";
    }
    ::CloseClipboard();
    return print_utf8(report) ? 0 : 1;
}

int print_clipboard_text() {
    if (!open_clipboard()) {
        return 1;
    }
    int status = 2;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(::GlobalLock(data))) {
            status = print_utf8(text) ? 0 : 1;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return status;
}

struct EditSearch {
    std::wstring_view title_part;
    HWND edit = nullptr;
};

BOOL CALLBACK find_edit_control(HWND window, LPARAM search_address) {
    auto& search = *reinterpret_cast<EditSearch*>(search_address);
    std::wstring title(512, L'\0');
    title.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    if (title.find(search.title_part) == std::wstring::npos) {
        return TRUE;
    }
    search.edit = ::FindWindowExW(window, nullptr, L"Edit", nullptr);
    return search.edit == nullptr ? TRUE : FALSE;
}

int print_edit_text(const wchar_t* title_part) {
    EditSearch search{title_part};
    ::EnumWindows(find_edit_control, reinterpret_cast<LPARAM>(&search));
    if (search.edit == nullptr) {
        return 2;
    }
    // GetWindowText reads no control of another process: the control is asked itself.
    const auto length =
        static_cast<std::size_t>(::SendMessageW(search.edit, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(::SendMessageW(search.edit, WM_GETTEXT, text.size(),
                                                        reinterpret_cast<LPARAM>(text.data()))));
    return print_utf8(text) ? 0 : 1;
}

int print_window_state(const wchar_t* title) {
    HWND window = ::FindWindowW(nullptr, title);
    if (window == nullptr) {
        return 2;
    }
    std::wstring state = ::IsIconic(window) != 0 ? L"minimised" : L"shown";
    if (::GetForegroundWindow() == window) {
        state += L" foreground";
    }
    return print_utf8(state) ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::wstring_view command = argc > 1 ? argv[1] : L"";
    if (command == L"profile" && argc == 5) {
        return print_profile_string(argv[2], argv[3], argv[4]);
    }
    if (command == L"clipboard" && argc == 2) {
        return print_clipboard_text();
    }
    if (command == L"formats" && argc == 2) {
        return print_clipboard_formats();
    }
    if (command == L"secret" && argc == 2) {
        return print_secret_formats();
    }
    if (command == L"edit" && argc == 3) {
        return print_edit_text(argv[2]);
    }
    if (command == L"window" && argc == 3) {
        return print_window_state(argv[2]);
    }
    std::fputs(
        "usage: windows_reader profile FILE SECTION KEY | windows_reader clipboard | "
        "windows_reader secret | windows_reader formats | windows_reader edit TITLE_PART | "
        "windows_reader window TITLE\n",
        stderr);
    return 1;
}
