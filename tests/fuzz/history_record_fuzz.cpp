// Any bytes as a history entry file: reading never fails other than by refusing them, and an
// entry that is read, written again and read back is the same entry.
#include <cstdlib>
#include <string_view>

#include "core/history_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto record = zd::parse_history_record(bytes);
    if (record && zd::parse_history_record(zd::serialise_history_record(*record)) != record) {
        std::abort();
    }
    return 0;
}
