// A full store: 750 defined slots with large texts, every caption and group name set. A grid
// refresh reads only the settings file, so neither its time nor the memory it needs may
// depend on the size of the texts.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "core/button_store.h"
#include "core/grid_paging.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"

namespace zd {
namespace {

constexpr int kColumns = 4;

long peak_resident_kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The executable directory of a full store, removed when the benchmarks end.
class FullStore {
  public:
    explicit FullStore(std::size_t text_bytes) {
        std::random_device seed;
        directory_ = std::filesystem::temp_directory_path() /
                     ("zadudeded-load-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(directory_);
        write_texts(text_bytes);
        auto settings = IniFile::open(settings_path());
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            settings.write_string(settings::kSection, caption_key(slot),
                                  "Snippet number " + std::to_string(slot));
        }
        for (int group = 1; group <= kGroupCount; ++group) {
            settings.write_string(settings::kSection, group_name_key(group),
                                  "Group of snippets " + std::to_string(group));
        }
        settings.save();
    }
    ~FullStore() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    FullStore(const FullStore&) = delete;
    FullStore& operator=(const FullStore&) = delete;

    std::filesystem::path settings_path() const { return directory_ / settings::kFileName; }

  private:
    // Written in small pieces, so building the store does not raise the peak memory itself.
    void write_texts(std::size_t text_bytes) const {
        std::string piece;
        while (piece.size() < 64 * 1024) {
            piece += "A line of a large snippet, repeated to fill the file.\r\n";
        }
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            std::ofstream out(definition_file_path(directory_, slot), std::ios::binary);
            for (std::size_t written = 0; written < text_bytes; written += piece.size()) {
                out.write(piece.data(), static_cast<std::streamsize>(
                                            std::min(piece.size(), text_bytes - written)));
            }
        }
    }

    std::filesystem::path directory_;
};

const FullStore& full_store(std::size_t text_bytes) {
    static std::map<std::size_t, std::unique_ptr<FullStore>> stores;
    auto& store = stores[text_bytes];
    if (!store) {
        store = std::make_unique<FullStore>(text_bytes);
    }
    return *store;
}

// The work of one grid refresh with four columns: open the settings file, read the 60
// captions shown and the 4 group names.
void refresh(const std::filesystem::path& settings_path, int first_visible_group) {
    const auto settings = IniFile::open(settings_path);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kButtonsPerGroup; ++row) {
            benchmark::DoNotOptimize(settings.read_string(
                settings::kSection, caption_key(slot_at(first_visible_group, column, row)), ""));
        }
        benchmark::DoNotOptimize(settings.read_string(
            settings::kSection, group_name_key(first_visible_group + column), ""));
    }
}

void report_memory(benchmark::State& state, long peak_before) {
    const long peak_after = peak_resident_kilobytes();
    state.counters["peak_rss_kB"] = static_cast<double>(peak_after);
    state.counters["peak_growth_kB"] = static_cast<double>(peak_after - peak_before);
}

// Argument: the size of every text in bytes.
void BM_Refresh(benchmark::State& state) {
    const auto& store = full_store(static_cast<std::size_t>(state.range(0)));
    const long peak_before = peak_resident_kilobytes();
    for ([[maybe_unused]] auto iteration : state) {
        refresh(store.settings_path(), 20);
    }
    state.SetItemsProcessed(state.iterations());
    report_memory(state, peak_before);
}
BENCHMARK(BM_Refresh)->Arg(1024)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// Paging from the first group to the last page and back, one refresh per step.
void BM_PagingForthAndBack(benchmark::State& state) {
    const auto& store = full_store(static_cast<std::size_t>(state.range(0)));
    GroupSpin spin;
    spin.set_maximum(kGroupCount);
    const int last = last_page(spin, kColumns);
    const long peak_before = peak_resident_kilobytes();
    for ([[maybe_unused]] auto iteration : state) {
        for (int group = 1; group <= last; ++group) {
            refresh(store.settings_path(), group);
        }
        for (int group = last; group >= 1; --group) {
            refresh(store.settings_path(), group);
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * last);
    report_memory(state, peak_before);
}
BENCHMARK(BM_PagingForthAndBack)->Arg(1024)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zd
