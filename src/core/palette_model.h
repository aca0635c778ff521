#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/button_store.h"
#include "core/grid_paging.h"
#include "core/ports.h"
#include "core/slot_exchange.h"

namespace zd {

class IniFile;

// The paging commands of the header and the keys.
enum class PagingCommand { First, Previous, Next, Last };

// A group shown beside the first one: its name, or its number when it has none, and the
// number as the hint; both empty past the last group.
struct ShownGroupName {
    std::string text;
    std::string hint;
};

// What the grid shows for the groups in view.
struct PalettePage {
    // By on-screen index less one; empty past the view's columns.
    std::array<std::string, kGridButtonCount> captions;
    // The first group's stored name, or its number when no name was ever stored.
    ShownGroupName first_group;
    std::array<ShownGroupName, 3> other_groups;
    bool first_and_previous_enabled = true;
    bool next_and_last_enabled = true;
};

// The palette as the grid shows it: which groups are on screen in which view, which slot each
// on-screen button stands for, and the stored captions, group names and texts behind them,
// read from and written to the data folder.
class PaletteModel {
  public:
    explicit PaletteModel(std::filesystem::path data_directory);

    std::filesystem::path settings_file() const;
    std::filesystem::path definition_file(int slot) const;

    void set_view(GridView view) { view_ = view; }
    int column_count() const { return zd::column_count(view_); }

    int first_group() const { return first_group_.value(); }
    // Clamped to the groups there are: one until the start opens all of them.
    void set_first_group(int group) { first_group_.set_value(group); }
    void open_all_groups() { first_group_.set_maximum(kGroupCount); }
    void page(PagingCommand command);
    // The first visible group that puts `slot` on screen, moving the grid only when it must.
    int first_group_showing(int slot) const;

    // The slot on-screen button `index` (1 to 60) stands for, and back.
    int slot_at(int index) const;
    int index_of(int slot) const;

    // A slot is defined when its button has a caption: a press copies its text, else it opens
    // the set-up dialog.
    static bool is_defined(std::string_view caption) { return !caption.empty(); }

    // The groups in view as the settings file holds them; brings the first visible group into
    // range for the view first.
    PalettePage show(const IniFile& settings);
    // The groups in view as the settings file holds them after another program changed it,
    // paging and a typed group name left as they are. `changed` gets the on-screen indices
    // whose stored caption differs from what the grid last showed or stored there: only those
    // are shown anew, so a button that shows "<No Name>" keeps it until the next page change.
    PalettePage reread(const IniFile& settings, std::vector<int>& changed);

    // A group name typed over the first group's and not stored yet.
    void group_name_typed() { group_name_pending_ = true; }
    bool group_name_pending() const { return group_name_pending_; }
    // Stores the typed name under the first visible group when one is pending.
    void commit_group_name(std::string_view typed);

    // Stores a slot's text, the typed name and its secret mark, which only a button with a
    // caption keeps; gives the caption its button now shows.
    std::string store_definition(int slot, std::string_view typed_name, std::string_view text,
                                 bool secret);
    bool is_secret(int slot) const;
    ExchangedCaptions exchange(FileSystem& file_system, int source_slot, int target_slot);

  private:
    PalettePage page_of(const IniFile& settings) const;
    bool on_screen(int slot) const;

    std::filesystem::path data_directory_;
    // The captions of the buttons in view as the settings file held them when last shown or
    // stored.
    std::array<std::string, kGridButtonCount> known_captions_;
    GridView view_ = GridView::Buttons15;
    GroupSpin first_group_;
    bool group_name_pending_ = false;
};

}  // namespace zd
