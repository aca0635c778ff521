#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zd {

inline constexpr std::string_view kApplicationTitle = "Zadudeded v5.0F";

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

}  // namespace zd
