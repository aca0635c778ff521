/*
 * Clamps the dialog's result into its bounds, finds the first selected position among flags, and
 * picks the note on sorting.
 */
#include "core/item_select.h"

#include <algorithm>

namespace zd {

void ItemSelectResult::set_value(int value) {
    // Example: 150000 becomes 99999, and -5 becomes -1.
    value_ = std::clamp(value, kNothingChosen, kMaximum);
}

int first_selected_index(const std::vector<bool>& selected) {
    const auto first = std::find(selected.begin(), selected.end(), true);
    return first == selected.end() ? -1 : static_cast<int>(first - selected.begin());
}

std::string sorted_label_text(bool sorted) {
    return sorted ? "(The list is sorted alphabetically)" : "(The list is not sorted)";
}

}  // namespace zd
