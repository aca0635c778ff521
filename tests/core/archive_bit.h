#pragma once

namespace zd::testing {

// A Windows file that was just written may keep its archive bit whatever is asked (Wine always
// does); ask for it there so the read-back compares what every file system can hold.
#ifdef _WIN32
constexpr bool kArchive = true;
#else
constexpr bool kArchive = false;
#endif

}  // namespace zd::testing
