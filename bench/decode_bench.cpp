// Reading a 100 MB definition file in each encoding a user's editor may have saved it in. A
// UTF-8 file without a mark is validated before it is taken as UTF-8; that one pass must keep
// it close to the Windows-1252 path, which every file earlier versions wrote takes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/line_breaks.h"
#include "core/text_codec.h"

namespace {

constexpr std::size_t kFileBytes = 100 << 20;

constexpr std::string_view kWindows1252Line =
    "Caf\xE9 au lait, na\xEFve fa\xE7"
    "ade: a line of seventy characters, or so\r\n";
constexpr std::string_view kUtf8Line =
    "Caf\u00E9 au lait, na\u00EFve fa\u00E7"
    "ade: a line of seventy characters, or so\r\n";
constexpr std::string_view kAsciiLine =
    "Cafe au lait, naive facade: a line of seventy characters\r\n";
constexpr std::string_view kCjkLine = "\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8 text\r\n";

// Whole lines up to at least kFileBytes, behind `mark`.
std::string file_of(std::string_view mark, std::string_view line) {
    std::string bytes;
    bytes.reserve(kFileBytes + mark.size() + line.size());
    bytes.append(mark);
    while (bytes.size() < kFileBytes) {
        bytes.append(line);
    }
    return bytes;
}

// The UTF-16 little-endian file of a text of characters below U+0800.
std::string utf16_file_of(std::string_view utf8_line) {
    std::string line;
    for (std::size_t at = 0; at < utf8_line.size();) {
        const auto lead = static_cast<unsigned char>(utf8_line[at]);
        char32_t character = lead;
        if (lead >= 0xC0) {
            character =
                ((lead & 0x1FU) << 6) | (static_cast<unsigned char>(utf8_line[at + 1]) & 0x3FU);
            ++at;
        }
        ++at;
        line.push_back(static_cast<char>(character & 0xFF));
        line.push_back(static_cast<char>(character >> 8));
    }
    return file_of("\xFF\xFE", line);
}

// Argument: makes the file's bytes.
template <typename MakeFile>
void BM_Decode(benchmark::State& state, MakeFile make_file) {
    const std::string bytes = make_file();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(zd::decode_file_text(bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

// What a press does with the bytes it read: decode them, then every line break as CR LF, in
// the one buffer, as read_definition does.
template <typename MakeFile>
void BM_ReadDefinition(benchmark::State& state, MakeFile make_file) {
    const std::string bytes = make_file();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        std::string text = bytes;
        state.ResumeTiming();
        zd::decode_file_text_in_place(text);
        zd::convert_line_breaks_in_place(text, zd::LineBreakStyle::CrLf);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

const auto windows_1252_file = [] { return file_of("", kWindows1252Line); };
const auto utf8_file = [] { return file_of("", kUtf8Line); };

BENCHMARK_CAPTURE(BM_Decode, Windows1252, windows_1252_file)->Unit(benchmark::kMillisecond);
// Validation runs to the last line before it finds a byte that is not UTF-8.
BENCHMARK_CAPTURE(BM_Decode, Windows1252_AccentOnlyAtTheEnd, [] {
    return file_of("", kAsciiLine) + "caf\xE9";
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, Ascii, [] {
    return file_of("", kAsciiLine);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, Utf8WithoutMark, utf8_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, Utf8WithoutMark_Cjk, [] {
    return file_of("", kCjkLine);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, Utf8WithMark, [] {
    return file_of("\xEF\xBB\xBF", kUtf8Line);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decode, Utf16LittleEndian, [] {
    return utf16_file_of(kUtf8Line);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDefinition, Windows1252, windows_1252_file)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDefinition, Utf8WithoutMark, utf8_file)->Unit(benchmark::kMillisecond);

}  // namespace
