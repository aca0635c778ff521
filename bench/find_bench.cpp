// Find Snippet over a full store: 750 slots of 1 MB of text each. Each keystroke in the find
// dialog runs one query, which has to answer within a frame (16 ms); building the index runs
// away from the window, and what it keeps is reported as the counter "index_MB".
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/button_store.h"
#include "core/snippet_index.h"

namespace zd {
namespace {

constexpr std::size_t kTextBytes = 1 << 20;
constexpr int kVocabulary = 50000;

// Text like a person's snippets: words of a 50,000-word vocabulary in Zipf's proportions,
// some accented, some followed by punctuation, some numbers, lines of about 70 characters.
class TextMaker {
  public:
    TextMaker() : random_(17) {
        std::uniform_int_distribution<int> length(2, 11);
        std::uniform_int_distribution<int> letter(0, 25);
        for (int index = 0; index < kVocabulary; ++index) {
            std::string word;
            for (int count = length(random_); count > 0; --count) {
                word += static_cast<char>('a' + letter(random_));
            }
            if (index % 20 == 0) {
                word += "\xC3\xA9";  // é
            }
            words_.push_back(word);
            weights_.push_back(1.0 / (index + 1));
        }
        pick_ = std::discrete_distribution<int>(weights_.begin(), weights_.end());
    }

    const std::string& word(int index) const { return words_[static_cast<std::size_t>(index)]; }

    std::string text(std::size_t bytes) {
        std::string text;
        text.reserve(bytes + 64);
        std::uniform_int_distribution<int> percent(0, 99);
        std::uniform_int_distribution<int> number(0, 999999);
        std::size_t line_start = 0;
        while (text.size() < bytes) {
            const int roll = percent(random_);
            if (roll < 2) {
                text += std::to_string(number(random_));
            } else {
                text += words_[static_cast<std::size_t>(pick_(random_))];
                if (roll < 8) {
                    text += roll < 5 ? "," : ".";
                }
            }
            if (text.size() - line_start > 70) {
                text += "\r\n";
                line_start = text.size();
            } else {
                text += ' ';
            }
        }
        return text;
    }

  private:
    std::mt19937 random_;
    std::vector<std::string> words_;
    std::vector<double> weights_;
    std::discrete_distribution<int> pick_;
};

SnippetIndex& full_index() {
    static const std::unique_ptr<SnippetIndex> index = [] {
        auto built = std::make_unique<SnippetIndex>();
        TextMaker maker;
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            built->put(prepare_snippet(slot, "Snippet number " + std::to_string(slot),
                                       maker.text(kTextBytes), FileStamp{}));
        }
        return built;
    }();
    return *index;
}

void report_index(benchmark::State& state, const SnippetIndex& index) {
    state.counters["index_MB"] = static_cast<double>(index.memory_bytes()) / (1 << 20);
    state.counters["words"] = static_cast<double>(index.word_count());
}

void run_query(benchmark::State& state, const std::string& query) {
    const SnippetIndex& index = full_index();
    std::size_t found = 0;
    for (auto _ : state) {
        found = index.matches(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["slots_found"] = static_cast<double>(found);
    report_index(state, index);
}

// A frequent word, a rare one, and one found nowhere.
void BM_FindOneWord(benchmark::State& state) {
    const TextMaker maker;
    const std::string queries[] = {maker.word(3), maker.word(30000), "zzzzqq"};
    run_query(state, queries[state.range(0)]);
}
BENCHMARK(BM_FindOneWord)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_FindTwoWords(benchmark::State& state) {
    const TextMaker maker;
    run_query(state, maker.word(5) + " " + maker.word(12000));
}
BENCHMARK(BM_FindTwoWords)->Unit(benchmark::kMillisecond);

// One keystroke each: a word of the vocabulary as it grows letter by letter, and a number
// typed digit by digit.
void BM_FindGrowingWord(benchmark::State& state) {
    const TextMaker maker;
    int index = 1000;
    // Not one of the accented words, which a cut after 8 bytes would split.
    while (maker.word(index).size() < 8 || index % 20 == 0) {
        ++index;
    }
    run_query(state, maker.word(index).substr(0, static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_FindGrowingWord)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

void BM_FindGrowingNumber(benchmark::State& state) {
    const std::string typed = "204917";
    run_query(state, typed.substr(0, static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_FindGrowingNumber)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// Building the index of 750 slots; making each text is not counted.
void BM_BuildIndex(benchmark::State& state) {
    TextMaker maker;
    for (auto _ : state) {
        SnippetIndex index;
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            state.PauseTiming();
            const std::string text = maker.text(kTextBytes);
            state.ResumeTiming();
            index.put(prepare_snippet(slot, "Snippet", text, FileStamp{}));
        }
        report_index(state, index);
    }
}
BENCHMARK(BM_BuildIndex)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zd
