#pragma once

#include <string>

namespace zd {

// Who runs this process, as the system names the user: two users' copies never meet.
std::string current_user_id();

}  // namespace zd
