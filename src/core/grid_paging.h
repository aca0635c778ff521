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

// Columns shown: 4 when the 60-button view is checked, else 3 for 45, else 2 for 30, else 1.
int column_count(bool view30, bool view45, bool view60);

// The view a settings file selects at start: the first checked of 15, 30 and 45 buttons,
// else 60 whether or not it is checked. Returns the button count of that view.
int startup_view(bool view15, bool view30, bool view45);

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
