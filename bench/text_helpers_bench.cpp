/*
 * Measures the core text helpers with Google Benchmark: replace-all, number extraction, decoding
 * and encoding of file text, and line-break conversion. Each fixture builds its input once with
 * repeated, outside the timed loop. It calls the helper under DoNotOptimize so the result is not
 * discarded, then calls report_linear so the library can fit the times to O(N). The text helpers
 * run at 65536, 262144 and 1048576 bytes; the file-sized cases run from kFileSize / 64 (163840
 * bytes) up to kFileSize (10485760 bytes).
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/line_breaks.h"
#include "core/text_codec.h"
#include "core/text_helpers.h"

namespace {

constexpr std::int64_t kSmallText = 1 << 16;
constexpr std::int64_t kTextHelperSize = 1 << 20;
constexpr std::int64_t kFileSize = 10 << 20;

// Whole pieces up to at least `size` bytes, so no character is cut.
std::string repeated(std::string_view piece, std::int64_t size) {
    std::string text;
    // The extra piece.size() makes room for a last whole piece that overshoots size, so appending
    // never reallocates.
    text.reserve(static_cast<std::size_t>(size) + piece.size());
    // Stops at the first length not below size: an 18-byte piece asked for 65536 bytes is appended
    // 3641 times, giving 65538 bytes; a size of zero or less gives an empty text.
    while (static_cast<std::int64_t>(text.size()) < size) {
        text.append(piece);
    }
    return text;
}

void report_linear(benchmark::State& state) {
    // N and the byte count both use the requested size, not the length of the built text, which
    // can be up to one piece longer.
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ReplaceAllText_Words(benchmark::State& state) {
    const auto text = repeated("alpha beta gamma\r\n", state.range(0));
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::Replace_All_Text(text, "beta", "delta"));
    }
    report_linear(state);
}
BENCHMARK(BM_ReplaceAllText_Words)
    ->RangeMultiplier(4)
    ->Range(kSmallText, kTextHelperSize)
    ->Complexity(benchmark::oN);

// Every removal joins the characters on either side into a new occurrence.
void BM_ReplaceAllText_Cascade(benchmark::State& state) {
    // For 65536 this is 32768 'a' followed by 32768 'b', whose only "ab" lies where the two halves
    // meet.
    const auto half = static_cast<std::size_t>(state.range(0) / 2);
    const auto text = std::string(half, 'a') + std::string(half, 'b');
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::Replace_All_Text(text, "ab", ""));
    }
    report_linear(state);
}
BENCHMARK(BM_ReplaceAllText_Cascade)
    ->RangeMultiplier(4)
    ->Range(kSmallText, kTextHelperSize)
    ->Complexity(benchmark::oN);

void BM_ReplaceAllText_FindInsideReplacement(benchmark::State& state) {
    const auto text = repeated("line\r\n", state.range(0));
    while (state.KeepRunning()) {
        // The replacement holds the find twice, so each 6-byte "line\r\n" piece becomes 8 bytes in
        // the result.
        benchmark::DoNotOptimize(zd::Replace_All_Text(text, "\r\n", "\r\n\r\n"));
    }
    report_linear(state);
}
BENCHMARK(BM_ReplaceAllText_FindInsideReplacement)
    ->RangeMultiplier(4)
    ->Range(kSmallText, kTextHelperSize)
    ->Complexity(benchmark::oN);

// A repetitive find that almost matches everywhere.
void BM_ReplaceAllText_RepetitiveFind(benchmark::State& state) {
    // Pieces are 256 bytes with runs of 255 'a'; the 257-byte find starts with 256 'a', longer
    // than any run, so it never matches and the text comes back unchanged.
    const auto text = repeated(std::string(255, 'a') + "c", state.range(0));
    const auto find = std::string(256, 'a') + "b";
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::Replace_All_Text(text, find, "x"));
    }
    report_linear(state);
}
BENCHMARK(BM_ReplaceAllText_RepetitiveFind)
    ->RangeMultiplier(4)
    ->Range(kSmallText, kTextHelperSize)
    ->Complexity(benchmark::oN);

void BM_NumberFromText(benchmark::State& state) {
    auto text = repeated("View_Buttons_Option ", state.range(0));
    // Puts the only digits near the middle: for 65536 the text is 3277 pieces (65540 bytes), and
    // position 32770 falls 10 bytes into a piece, so the "ns" of "Buttons" becomes "45".
    text.replace(text.size() / 2, 2, "45");
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::Number_From_Text(text));
    }
    report_linear(state);
}
BENCHMARK(BM_NumberFromText)
    ->RangeMultiplier(4)
    ->Range(kSmallText, kTextHelperSize)
    ->Complexity(benchmark::oN);

void BM_DecodeFileText_Windows1252(benchmark::State& state) {
    // These bytes do not start with kUtf8Mark, unlike the input of the next case.
    const auto bytes = repeated("Caf\xE9 \x80 na\xEFve r\xE9sum\xE9\n", state.range(0));
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::decode_file_text(bytes));
    }
    report_linear(state);
}
BENCHMARK(BM_DecodeFileText_Windows1252)
    ->RangeMultiplier(4)
    ->Range(kFileSize / 64, kFileSize)
    ->Complexity(benchmark::oN);

void BM_DecodeFileText_Utf8(benchmark::State& state) {
    // The mark comes before the repeated lines, so the input is longer than the size that
    // report_linear counts.
    const auto bytes =
        std::string(zd::kUtf8Mark) + repeated("\u65E5\u672C text line\r\n", state.range(0));
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::decode_file_text(bytes));
    }
    report_linear(state);
}
BENCHMARK(BM_DecodeFileText_Utf8)
    ->RangeMultiplier(4)
    ->Range(kFileSize / 64, kFileSize)
    ->Complexity(benchmark::oN);

// Text of other programs coming in from the clipboard, the program's own text going out to
// it, and a file whose breaks are of every kind.
void convert_line_breaks(benchmark::State& state, std::string_view line, zd::LineBreakStyle style) {
    const auto text = repeated(line, state.range(0));
    while (state.KeepRunning()) {
        // The call is qualified with zd::, so it reaches the helper and not this function of the
        // same name.
        benchmark::DoNotOptimize(zd::convert_line_breaks(text, style));
    }
    report_linear(state);
}
// BENCHMARK_CAPTURE passes the line and the target style after the state; each 22-byte line here
// ends in a lone LF.
BENCHMARK_CAPTURE(convert_line_breaks, LfToCrLf, "a line of a few words\n",
                  zd::LineBreakStyle::CrLf)
    ->RangeMultiplier(4)
    ->Range(kFileSize / 64, kFileSize)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(convert_line_breaks, CrLfToLf, "a line of a few words\r\n",
                  zd::LineBreakStyle::Lf)
    ->RangeMultiplier(4)
    ->Range(kFileSize / 64, kFileSize)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(convert_line_breaks, MixedToCrLf, "lone feed\nlone return\rpair\r\n",
                  zd::LineBreakStyle::CrLf)
    ->RangeMultiplier(4)
    ->Range(kFileSize / 64, kFileSize)
    ->Complexity(benchmark::oN);

void BM_EncodeFileText_Windows1252(benchmark::State& state) {
    const auto text = repeated("Caf\u00E9 \u20AC na\u00EFve\r\n", state.range(0));
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::encode_file_text(text));
    }
    report_linear(state);
}
BENCHMARK(BM_EncodeFileText_Windows1252)
    ->RangeMultiplier(4)
    ->Range(kFileSize / 64, kFileSize)
    ->Complexity(benchmark::oN);

// The one character Windows-1252 cannot hold stands last, so the whole text is tried first.
void BM_EncodeFileText_NeedsUtf8(benchmark::State& state) {
    // The extra character is appended after repeated, so it lies beyond the requested size and is
    // not counted in the bytes processed.
    const auto text = repeated("Caf\u00E9 \u20AC na\u00EFve\r\n", state.range(0)) + "\u0101";
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::encode_file_text(text));
    }
    report_linear(state);
}
BENCHMARK(BM_EncodeFileText_NeedsUtf8)
    ->RangeMultiplier(4)
    ->Range(kFileSize / 64, kFileSize)
    ->Complexity(benchmark::oN);

}  // namespace
