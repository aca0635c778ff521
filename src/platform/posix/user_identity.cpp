#include "platform/user_identity.h"

#include <unistd.h>

namespace zd {

std::string current_user_id() {
    return std::to_string(::getuid());
}

}  // namespace zd
