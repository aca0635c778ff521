#include "core/palette_model.h"

#include <utility>

#include "core/button_setup.h"
#include "core/ini_file.h"
#include "core/secret_mark.h"
#include "core/settings_keys.h"
#include "core/slot_on_screen.h"

namespace zd {

PaletteModel::PaletteModel(std::filesystem::path data_directory)
    : data_directory_(std::move(data_directory)) {}

std::filesystem::path PaletteModel::settings_file() const {
    return data_directory_ / settings::kFileName;
}

std::filesystem::path PaletteModel::definition_file(int slot) const {
    return definition_file_path(data_directory_, slot);
}

void PaletteModel::page(PagingCommand command) {
    switch (command) {
        case PagingCommand::First:
            first_group_.set_value(first_page(first_group_));
            break;
        case PagingCommand::Previous:
            first_group_.set_value(previous_page(first_group_));
            break;
        case PagingCommand::Next:
            first_group_.set_value(next_page(first_group_));
            break;
        case PagingCommand::Last:
            first_group_.set_value(last_page(first_group_, column_count()));
            break;
    }
}

int PaletteModel::first_group_showing(int slot) const {
    return first_visible_group_showing(slot, first_group(), column_count());
}

int PaletteModel::slot_at(int index) const {
    const int column = (index - 1) / kButtonsPerGroup;
    const int row = (index - 1) % kButtonsPerGroup;
    return zd::slot_at(first_group(), column, row);
}

int PaletteModel::index_of(int slot) const {
    return grid_index_of_slot(slot, first_group());
}

PalettePage PaletteModel::show(const IniFile& settings) {
    const PagingState paging = refresh_paging(first_group_, column_count());
    first_group_.set_value(paging.first_visible_group);
    PalettePage page = page_of(settings);
    page.first_and_previous_enabled = paging.first_and_previous_enabled;
    page.next_and_last_enabled = paging.next_and_last_enabled;
    known_captions_ = page.captions;
    group_name_pending_ = false;
    return page;
}

PalettePage PaletteModel::reread(const IniFile& settings, std::vector<int>& changed) {
    PalettePage page = page_of(settings);
    for (int index = 1; index <= kGridButtonCount; ++index) {
        const auto at = static_cast<std::size_t>(index - 1);
        if (page.captions[at] != known_captions_[at]) {
            changed.push_back(index);
        }
    }
    known_captions_ = page.captions;
    return page;
}

bool PaletteModel::on_screen(int slot) const {
    const int first_slot = (first_group() - 1) * kButtonsPerGroup + 1;
    return slot >= first_slot && slot < first_slot + column_count() * kButtonsPerGroup;
}

PalettePage PaletteModel::page_of(const IniFile& settings) const {
    const int columns = column_count();
    PalettePage page;
    const int first = first_group();
    for (int index = 1; index <= columns * kButtonsPerGroup; ++index) {
        page.captions[static_cast<std::size_t>(index - 1)] =
            settings.read_string(settings::kSection, caption_key(slot_at(index)), "");
    }
    // A name stored empty stays empty in the box, where it can be typed; beside it a group
    // without a name shows its number.
    page.first_group.hint = group_display_name(first);
    page.first_group.text =
        settings.read_string(settings::kSection, group_name_key(first), page.first_group.hint);
    for (std::size_t k = 0; k < page.other_groups.size(); ++k) {
        const int group = first + static_cast<int>(k) + 1;
        if (group > kGroupCount) {
            continue;
        }
        ShownGroupName& shown = page.other_groups[k];
        shown.hint = group_display_name(group);
        shown.text = settings.read_string(settings::kSection, group_name_key(group), "");
        if (shown.text.empty()) {
            shown.text = shown.hint;
        }
    }
    return page;
}

void PaletteModel::commit_group_name(std::string_view typed) {
    if (!group_name_pending_) {
        return;
    }
    IniFile settings = IniFile::open(settings_file());
    settings.write_string(settings::kSection, group_name_key(first_group()), typed);
    settings.save();
    group_name_pending_ = false;
}

std::string PaletteModel::store_definition(int slot, std::string_view typed_name,
                                           std::string_view text, bool secret) {
    write_definition(definition_file(slot), text);
    // The typed name is stored, not the caption: a text without a name keeps an empty key.
    IniFile settings = IniFile::open(settings_file());
    settings.write_string(settings::kSection, caption_key(slot), typed_name);
    std::string caption = caption_after_setup(typed_name, text);
    write_secret_mark(settings, slot, secret && is_defined(caption));
    settings.save();
    if (on_screen(slot)) {
        known_captions_[static_cast<std::size_t>(index_of(slot) - 1)] = typed_name;
    }
    return caption;
}

bool PaletteModel::is_secret(int slot) const {
    return read_secret_mark(IniFile::open(settings_file()), slot);
}

ExchangedCaptions PaletteModel::exchange(FileSystem& file_system, int source_slot,
                                         int target_slot) {
    ExchangedCaptions captions = Exchange_Button_Slots(file_system, data_directory_,
                                                       settings_file(), source_slot, target_slot);
    for (const auto& [slot, caption] :
         {std::pair{source_slot, &captions.source}, std::pair{target_slot, &captions.target}}) {
        if (on_screen(slot)) {
            known_captions_[static_cast<std::size_t>(index_of(slot) - 1)] = *caption;
        }
    }
    return captions;
}

}  // namespace zd
