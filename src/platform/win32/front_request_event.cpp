#include "platform/win32/front_request_event.h"

#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace zd {
namespace {

// Kept to the session: another user's copies never meet this one's.
std::wstring session_name(std::string_view name) {
    return L"Local\\" + to_wide(name);
}

}  // namespace

std::intptr_t create_front_request_event(std::string_view name) {
    // Auto-reset: each request wakes the waiting copy once.
    return reinterpret_cast<std::intptr_t>(
        ::CreateEventW(nullptr, FALSE, FALSE, session_name(name).c_str()));
}

std::intptr_t open_front_request_event(std::string_view name) {
    return reinterpret_cast<std::intptr_t>(
        ::OpenEventW(EVENT_MODIFY_STATE, FALSE, session_name(name).c_str()));
}

void set_front_request_event(std::intptr_t event) {
    ::SetEvent(reinterpret_cast<HANDLE>(event));
}

void close_front_request_event(std::intptr_t event) {
    ::CloseHandle(reinterpret_cast<HANDLE>(event));
}

}  // namespace zd
