// Drives the store writes of the set-up path (definition file, then the caption key) so the
// crash-safety test can kill it mid-write and check what the files hold afterwards.
//
//   save_loop prepare DIR   writes the original definitions and settings
//   save_loop loop DIR      saves 1 MB definitions and their captions until killed
//   save_loop check DIR     exits 1 and says why when any file holds a mix or lost a key
//   save_loop save DIR      one set-up save of slot 1; prints the error box text on failure
//   save_loop caption DIR   one caption save; prints the error box text on failure
//   save_loop clean DIR     removes the temporary files that killed saves left behind
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "platform/new_file_creator.h"
#include "platform/regular_file_opener.h"
#include "platform/storage_flush.h"

namespace {

using zd::settings::kSection;

constexpr int kSlots = 4;
constexpr std::size_t kTextBytes = 1 << 20;

// A text of 1 MB or a little more, built by doubling so the saves, not the building, take
// the time. The second variant holds a character that Windows-1252 lacks, so it is written
// as UTF-8 and both encodings are exercised.
std::string saved_text(int slot, int variant) {
    std::string text = "slot " + std::to_string(slot) + " variant " +
                       (variant == 0 ? "A" : "B \u2192") + " line\r\n";
    while (text.size() < kTextBytes) {
        text += text;
    }
    return text;
}

std::string original_text(int slot) {
    return "original text of slot " + std::to_string(slot);
}

std::string saved_caption(int slot, int variant) {
    return "Caption " + std::to_string(slot) + (variant == 0 ? " A" : " B");
}

// Keys the settings file holds before any save; a save must never lose one of them.
std::vector<std::pair<std::string, std::string>> original_keys() {
    std::vector<std::pair<std::string, std::string>> keys = {
        {"window_top_posn", "120"},       {"window_left_posn", "80"},
        {"window_ClientWidth", "363"},    {"View_30_Buttons_Option", "1"},
        {"Font.Name", "Times New Roman"}, {"Button_Group2_Caption", "Second group"},
    };
    for (int slot = 1; slot <= 60; ++slot) {
        keys.emplace_back(zd::caption_key(slot), "Original " + std::to_string(slot));
    }
    return keys;
}

std::filesystem::path settings_file(const std::filesystem::path& directory) {
    return directory / zd::settings::kFileName;
}

// The set-up path's store: the definition file first, then the caption key.
void store(const std::filesystem::path& directory, int slot, int variant, const std::string& text) {
    zd::write_definition(zd::definition_file_path(directory, slot), text);
    auto settings = zd::IniFile::open(settings_file(directory));
    settings.write_string(kSection, zd::caption_key(slot), saved_caption(slot, variant));
    settings.save();
}

void prepare(const std::filesystem::path& directory) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        zd::write_definition(zd::definition_file_path(directory, slot), original_text(slot));
    }
    auto settings = zd::IniFile::open(settings_file(directory));
    for (const auto& [key, value] : original_keys()) {
        settings.write_string(kSection, key, value);
    }
    settings.save();
}

[[noreturn]] void save_until_killed(const std::filesystem::path& directory) {
    std::vector<std::string> texts;
    for (int slot = 1; slot <= kSlots; ++slot) {
        texts.push_back(saved_text(slot, 0));
        texts.push_back(saved_text(slot, 1));
    }
    for (int round = 0;; ++round) {
        const int slot = round % kSlots + 1;
        const int variant = (round / kSlots) % 2;
        store(directory, slot, variant, texts[static_cast<std::size_t>((slot - 1) * 2 + variant)]);
    }
}

bool is_one_of(const std::string& value, const std::vector<std::string>& allowed) {
    for (const auto& candidate : allowed) {
        if (value == candidate) {
            return true;
        }
    }
    return false;
}

int check(const std::filesystem::path& directory) {
    int faults = 0;
    const auto fault = [&faults](const std::string& what) {
        std::cerr << what << '\n';
        ++faults;
    };
    for (int slot = 1; slot <= kSlots; ++slot) {
        const auto file = zd::definition_file_path(directory, slot);
        const auto text = zd::read_definition(file);
        if (!is_one_of(text, {original_text(slot), saved_text(slot, 0), saved_text(slot, 1)})) {
            fault(zd::display_path(file) + " holds none of its known texts (" +
                  std::to_string(text.size()) + " bytes)");
        }
    }
    std::string bytes;
    if (!zd::read_whole_file(settings_file(directory), bytes)) {
        fault("the settings file cannot be read");
        return 1;
    }
    const auto settings = zd::IniFile::parse(settings_file(directory), bytes);
    for (const auto& [key, value] : original_keys()) {
        const auto found = settings.find(kSection, key);
        const int slot = key.starts_with("Button") && !key.starts_with("Button_Group")
                             ? std::stoi(key.substr(6))
                             : 0;
        std::vector<std::string> allowed = {value};
        if (slot >= 1 && slot <= kSlots) {
            allowed.push_back(saved_caption(slot, 0));
            allowed.push_back(saved_caption(slot, 1));
        }
        if (!found) {
            fault("the settings file lost " + key);
        } else if (!is_one_of(*found, allowed)) {
            fault("the settings file holds " + key + "=" + *found);
        }
    }
    return faults == 0 ? 0 : 1;
}

// Runs one save and prints what the application error box would show when it fails.
template <typename Save>
int report_failure(Save save) {
    try {
        save();
        return 0;
    } catch (const zd::AppError& error) {
        std::cout << zd::error_box_text(error.what()) << '\n';
        return 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save_loop prepare|loop|check|save|caption|clean DIR\n";
        return 64;
    }
    // Saves and reads as the program makes them.
    zd::use_storage_flush(zd::flush_file_to_storage);
    zd::use_regular_file_opener(zd::open_regular_file_for_reading);
    zd::use_new_file_creator(zd::create_new_file_for_writing);
    const std::string_view mode = argv[1];
    const std::filesystem::path directory = argv[2];
    if (mode == "prepare") {
        prepare(directory);
        return 0;
    }
    if (mode == "loop") {
        save_until_killed(directory);
    }
    if (mode == "check") {
        return check(directory);
    }
    if (mode == "save") {
        return report_failure([&directory] { store(directory, 1, 0, saved_text(1, 0)); });
    }
    if (mode == "caption") {
        return report_failure([&directory] {
            auto settings = zd::IniFile::open(settings_file(directory));
            for (int slot = 1; slot <= zd::kSlotCount; ++slot) {
                settings.write_string(kSection, zd::caption_key(slot), saved_caption(slot, 0));
            }
            settings.save();
        });
    }
    if (mode == "clean") {
        std::cout << zd::remove_leftover_temporaries(directory, std::chrono::seconds(0)) << '\n';
        return 0;
    }
    std::cerr << "unknown mode " << mode << '\n';
    return 64;
}
