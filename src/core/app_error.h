#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/application_title.h"

namespace zd {

// The one error type of the program: an operation throws it with the text the user sees,
// and the wrapper around every event handler shows it in the application error box.
class AppError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The text of the application error box: the message, followed by a full stop when its
// last character has a code above that of "." (letters, digits, "?"; not ".", "!" or ")").
std::string error_box_text(std::string_view message);

// The message texts of the system's file and conversion errors.
std::string cannot_create_file_message(std::string_view path);
std::string cannot_open_file_message(std::string_view path);
std::string unable_to_write_message(std::string_view path);
std::string not_a_valid_integer_message(std::string_view text);

// "Not enough memory to <task>": what the error box says when a task ran out of memory.
std::string not_enough_memory_message(std::string_view task);

// The task of the error box when the memory ran out in an event handler outside the tasks
// that name themselves through with_memory_for.
inline constexpr std::string_view kUnnamedTask = "finish this action";

// Runs `work`, a task whose memory grows with a text; if the memory runs out, its buffers are
// given back as the error leaves it, and the error box then says which task could not be done
// ("Not enough memory to <task>") while the program goes on.
template <typename Work>
decltype(auto) with_memory_for(std::string_view task, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (const std::bad_alloc&) {
        throw AppError(not_enough_memory_message(task));
    }
}

}  // namespace zd
