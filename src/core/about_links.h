#pragma once

#include <string>
#include <string_view>

#include "core/ports.h"

namespace zd {

// Hands a web, "mailto:" or other address to the system's shell to open; an empty target
// opens nothing. Whether anything opened is not reported.
void Shell_Open(Launcher& launcher, std::string_view target);

// The address of a new e-mail to the maker: "mailto:" and the address, with the subject
// "Shareware: " and the executable's file name. The subject is percent-escaped (a space
// as %20), so no file name can cut the address short or add fields to it.
std::string email_target(std::string_view address, std::string_view executable_file_name);

}  // namespace zd
