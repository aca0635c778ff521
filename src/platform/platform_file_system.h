#pragma once

#include "core/ports.h"

namespace zd {

// The file-system port over the running system's own calls. Its operations are defined in
// the backend folder of the system the program is built for.
class PlatformFileSystem final : public FileSystem {
  public:
    bool rename_no_replace(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
    std::size_t count_matching(const std::filesystem::path& directory,
                               std::string_view pattern) override;
    ExclusiveOpenResult probe_exclusive_open(const std::filesystem::path& file) override;
    bool set_attributes(const std::filesystem::path& file, FileAttributes attributes) override;
};

}  // namespace zd
