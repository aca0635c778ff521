/*
 * Times the settings file at full size. FullSettingsFile fills a fresh temporary directory with a
 * settings file holding every stored key, the button font, and a 100-character caption and group
 * name for each slot and group; it deletes the directory when destroyed. One benchmark reopens the
 * file each round and reads what a four-column grid shows. The other reopens it, changes one
 * caption and saves.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/button_font.h"
#include "core/button_store.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"

namespace zd {
namespace {

// A full settings file: every caption and group name set, 100 characters each, and every
// other key the program keeps. Removed with its directory when the benchmark ends.
class FullSettingsFile {
  public:
    FullSettingsFile() {
        std::random_device seed;
        directory_ = std::filesystem::temp_directory_path() /
                     ("zadudeded-settings-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(directory_);
        auto file = IniFile::open(path());
        const auto section = settings::kSection;
        // Each key in settings::kStoredOrder is written, so the file holds every one of them
        // alongside the captions.
        for (const auto key : settings::kStoredOrder) {
            file.write_integer(section, key, 0);
        }
        Save_Button_Font_Settings(
            ButtonFont{settings::kDesignedFontColour, std::string(settings::kDesignedFontName),
                       settings::kDesignedFontSize, true, false, false, false},
            file, section);
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            file.write_string(section, caption_key(slot), text_of_100_characters(slot));
        }
        for (int group = 1; group <= kGroupCount; ++group) {
            file.write_string(section, group_name_key(group), text_of_100_characters(group));
        }
        file.save();
    }
    // The error_code overload of remove_all does not throw, so cleanup cannot raise from the
    // destructor.
    ~FullSettingsFile() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    // Copying is deleted because each copy would remove the same directory when destroyed.
    FullSettingsFile(const FullSettingsFile&) = delete;
    FullSettingsFile& operator=(const FullSettingsFile&) = delete;

    std::filesystem::path path() const { return directory_ / settings::kFileName; }

  private:
    static std::string text_of_100_characters(int number) {
        auto text = "Caption " + std::to_string(number) + " ";
        // Pads with 'x' to exactly 100 characters: "Caption 7 " has 10, so 90 x's follow.
        text.resize(100, 'x');
        return text;
    }

    std::filesystem::path directory_;
};

// What a grid refresh with four columns reads: 60 captions and 4 group names.
void BM_OpenAndReadRefresh(benchmark::State& state) {
    const FullSettingsFile settings_file;
    const int first_visible_group = 20;
    for ([[maybe_unused]] auto iteration : state) {
        // Opening inside the loop means parsing the file is timed along with the reads.
        const auto file = IniFile::open(settings_file.path());
        // Columns 0 to 3 show groups 20 to 23. Each column reads kButtonsPerGroup captions and its
        // own group name.
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < kButtonsPerGroup; ++row) {
                benchmark::DoNotOptimize(
                    file.read_string(settings::kSection,
                                     caption_key(slot_at(first_visible_group, column, row)), ""));
            }
            benchmark::DoNotOptimize(file.read_string(
                settings::kSection, group_name_key(first_visible_group + column), ""));
        }
    }
}
BENCHMARK(BM_OpenAndReadRefresh)->Unit(benchmark::kMicrosecond);

// One caption changed and saved, as the set-up dialog does.
void BM_WriteOneCaptionAndSave(benchmark::State& state) {
    const FullSettingsFile settings_file;
    int round = 0;
    for ([[maybe_unused]] auto iteration : state) {
        auto file = IniFile::open(settings_file.path());
        // ++round makes each saved caption differ from the one saved before it.
        file.write_string(settings::kSection, caption_key(375),
                          "Changed " + std::to_string(++round));
        // The save is inside the timed loop, so every iteration measures the open, the change and
        // the save together.
        file.save();
    }
}
BENCHMARK(BM_WriteOneCaptionAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zd
