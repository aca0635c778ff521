#pragma once

#include <string_view>

#include "core/joined_text.h"
#include "core/version.h"

namespace zd {

inline constexpr std::string_view kApplicationTitleLead = "Zadudeded v";

// The main window's title, the application error box's title and the About box's product name.
inline constexpr std::string_view kApplicationTitle =
    JoinedText<kApplicationTitleLead, kVersion>::kText;

}  // namespace zd
