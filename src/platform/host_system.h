#pragma once

#include "core/host_words.h"

namespace zd {

// The system this build runs on, for the words of its messages.
#ifdef _WIN32
inline constexpr HostSystem kHostSystem = HostSystem::Windows;
#else
inline constexpr HostSystem kHostSystem = HostSystem::Linux;
#endif

}  // namespace zd
