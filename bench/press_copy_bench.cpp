#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/button_store.h"
#include "core/line_breaks.h"
#include "core/text_codec.h"

namespace zd {
namespace {

constexpr std::size_t kSnippetBytes = 10 * 1024 * 1024;

// A 10 MB definition file of Windows-1252 lines of 70 characters, mostly CR LF, every
// seventh line ending in a lone LF. Removed with its directory when the benchmark ends.
class LargeDefinitionFile {
  public:
    LargeDefinitionFile() {
        std::random_device seed;
        directory_ = std::filesystem::temp_directory_path() /
                     ("zadudeded-press-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(directory_);
        std::string bytes;
        bytes.reserve(kSnippetBytes + 80);
        for (int line = 0; bytes.size() < kSnippetBytes; ++line) {
            bytes.append(
                "Caf\xE9 au lait, na\xEFve fa\xE7"
                "ade: a line of seventy characters, or so");
            bytes.append(line % 7 == 6 ? "\n" : "\r\n");
        }
        write_definition(path(), windows_1252_to_utf8(bytes));
    }
    ~LargeDefinitionFile() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    LargeDefinitionFile(const LargeDefinitionFile&) = delete;
    LargeDefinitionFile& operator=(const LargeDefinitionFile&) = delete;

    std::filesystem::path path() const { return definition_file_path(directory_, 1); }

  private:
    std::filesystem::path directory_;
};

// The core's share of a press: read the file whole, decode it, normalise its line breaks
// and turn them into the clipboard's LF breaks. The clipboard hand-off itself is Qt's.
void BM_PressToClipboardText(benchmark::State& state) {
    const LargeDefinitionFile file;
    for (auto _ : state) {
        std::string text = convert_line_breaks(read_definition(file.path()), LineBreakStyle::Lf);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kSnippetBytes));
}
BENCHMARK(BM_PressToClipboardText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zd
