/*
 * Times line sorting and word wrapping on the same random text of about 1 MB, built once per
 * benchmark outside the timed loop. Sorting runs once with fold_case 0 and once with 1, and each
 * benchmark reports the text's bytes for every iteration.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/line_sort.h"
#include "core/word_wrap.h"

namespace {

// About 1 MB of lines of random words, 5 to 20 words to a line.
std::string random_text() {
    // The fixed seed 7 gives the same text on every run, so timings compare across runs.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> word_length(1, 10);
    std::uniform_int_distribution<int> words_in_line(5, 20);
    std::string text;
    while (text.size() < (1U << 20)) {
        for (int word = words_in_line(random); word > 0; --word) {
            for (int i = word_length(random); i > 0; --i) {
                text += static_cast<char>(letter(random));
            }
            // word counts down to 1, so the last word of a line ends in "\r\n" and the others in a
            // space.
            text += word > 1 ? " " : "\r\n";
        }
    }
    return text;
}

void BM_SortLines(benchmark::State& state) {
    const std::string text = random_text();
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::Sort_Lines(text, true, state.range(0) != 0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SortLines)->Arg(0)->Arg(1)->ArgName("fold_case");

void BM_WordWrapLines(benchmark::State& state) {
    const std::string text = random_text();
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(zd::Word_Wrap_Lines(text, 71, ">"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WordWrapLines);

}  // namespace
