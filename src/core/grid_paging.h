#pragma once

namespace zd {

// The first visible group: a value kept between a minimum and a maximum, clamped on every
// assignment. The maximum is 1 until start-up raises it to the group count.
class GroupSpin {
  public:
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int value() const { return value_; }
    void set_maximum(int maximum);
    void set_value(int value);

  private:
    int minimum_ = 1;
    int maximum_ = 1;
    int value_ = 1;
};

// The views of the grid, each valued at the number of buttons it shows.
enum class GridView { Buttons15 = 15, Buttons30 = 30, Buttons45 = 45, Buttons60 = 60 };
inline constexpr GridView kGridViews[] = {GridView::Buttons15, GridView::Buttons30,
                                          GridView::Buttons45, GridView::Buttons60};

int button_count(GridView view);
// Columns shown: one for every group of buttons in view.
int column_count(GridView view);

// The view a settings file selects at start: the first checked of 15, 30 and 45 buttons,
// else 60 whether or not it is checked.
GridView startup_view(bool view15, bool view30, bool view45);

// What a refresh of the grid decides about paging.
struct PagingState {
    int first_visible_group;
    bool next_and_last_enabled;
    bool first_and_previous_enabled;
};

// Brings the first visible group into range for the column count (so the last column shows
// at most the last group) and decides which paging buttons are enabled.
PagingState refresh_paging(const GroupSpin& spin, int columns);

// The first visible group after each paging command (before the refresh narrows it).
int first_page(const GroupSpin& spin);
int previous_page(const GroupSpin& spin);
int next_page(const GroupSpin& spin);
int last_page(const GroupSpin& spin, int columns);

}  // namespace zd
