#pragma once

#include <string>
#include <vector>

namespace zd {

// What the item-select dialog hands back: the zero-based position of the chosen item, or
// kNothingChosen. Every assignment is clamped into its bounds, so a list longer than the upper
// bound cannot report the positions beyond it.
class ItemSelectResult {
  public:
    static constexpr int kNothingChosen = -1;
    static constexpr int kMaximum = 99'999;

    int value() const { return value_; }
    void set_value(int value);

  private:
    int value_ = 0;
};

// The lowest selected position, or -1 when no item is selected.
int first_selected_index(const std::vector<bool>& selected);

// The note above the list telling whether the list keeps its items in alphabetical order.
std::string sorted_label_text(bool sorted);

// The note shown when OK is pressed with no item selected.
inline constexpr const char* kSelectAnItemMessage = "You need to select an item in the list !";

}  // namespace zd
