#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zd {

class IniFile;

// The main section's values as the close gathers them from the parts of the program that keep
// them, written in the order of settings::kStoredOrder whoever gave them first.
class StoredValues {
  public:
    void set_bool(std::string_view key, bool value);
    void set_integer(std::string_view key, std::int32_t value);
    void set_text(std::string_view key, std::string value);
    // Keys the order does not name follow the others in the order they were given.
    void write_to(IniFile& settings) const;

  private:
    using Value = std::variant<bool, std::int32_t, std::string>;
    std::vector<std::pair<std::string_view, Value>> values_;
};

}  // namespace zd
