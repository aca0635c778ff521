#pragma once

#include <cstdint>
#include <string_view>

namespace zd {

// A named event in the user's session: a second start sets it, the running copy waits on it.
// Handles are 0 when the event cannot be had.

// Creates the event, or opens it where it already exists.
std::intptr_t create_front_request_event(std::string_view name);
// Opens the event of a running copy; 0 when no copy made one.
std::intptr_t open_front_request_event(std::string_view name);
void set_front_request_event(std::intptr_t event);
void close_front_request_event(std::intptr_t event);

}  // namespace zd
