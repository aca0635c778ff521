/*
 * Gathers settings as key and value pairs in the order they are given, then writes them to the
 * main section of an IniFile, sorted by each key's place in settings::kStoredOrder. Every set call
 * appends, so a key given twice is written twice, in the order given.
 */
#include "core/stored_values.h"

#include <algorithm>
#include <iterator>

#include "core/ini_file.h"
#include "core/settings_keys.h"

namespace zd {
namespace {

// The index of the key in kStoredOrder; a key it does not name gets the array's size, so it sorts
// after every named key.
std::size_t rank_of(std::string_view key) {
    const auto* found = std::ranges::find(settings::kStoredOrder, key);
    return static_cast<std::size_t>(std::distance(std::begin(settings::kStoredOrder), found));
}

}  // namespace

void StoredValues::set_bool(std::string_view key, bool value) {
    // Only the view of the key is kept, so the key's characters must outlive write_to.
    values_.emplace_back(key, value);
}

void StoredValues::set_integer(std::string_view key, std::int32_t value) {
    values_.emplace_back(key, value);
}

void StoredValues::set_text(std::string_view key, std::string value) {
    values_.emplace_back(key, std::move(value));
}

void StoredValues::write_to(IniFile& settings) const {
    auto ordered = values_;
    // A stable sort keeps keys of equal rank, including every unnamed key, in the order they were
    // given.
    std::ranges::stable_sort(ordered, {}, [](const auto& entry) { return rank_of(entry.first); });
    for (const auto& [key, value] : ordered) {
        if (const auto* flag = std::get_if<bool>(&value)) {
            settings.write_bool(settings::kSection, key, *flag);
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            settings.write_integer(settings::kSection, key, *number);
        } else {
            settings.write_string(settings::kSection, key, std::get<std::string>(value));
        }
    }
}

}  // namespace zd
