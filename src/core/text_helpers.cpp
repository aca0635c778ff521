#include "core/text_helpers.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/app_error.h"

namespace zd {
namespace {

constexpr auto kNotFound = std::string_view::npos;

// A Knuth-Morris-Pratt automaton over one non-empty pattern, so that no pattern, however
// repetitive, makes a search slower than linear.
class PatternAutomaton {
  public:
    explicit PatternAutomaton(std::string_view pattern)
        : pattern_(pattern), fallback_(pattern.size(), 0) {
        std::size_t matched = 0;
        for (std::size_t i = 1; i < pattern_.size(); ++i) {
            while (matched > 0 && pattern_[i] != pattern_[matched]) {
                matched = fallback_[matched - 1];
            }
            if (pattern_[i] == pattern_[matched]) {
                ++matched;
            }
            fallback_[i] = matched;
        }
    }

    std::size_t length() const { return pattern_.size(); }

    // The matched length after reading `c` with `matched` (< length()) characters matched.
    std::size_t next(std::size_t matched, char c) const {
        while (matched > 0 && pattern_[matched] != c) {
            matched = fallback_[matched - 1];
        }
        return pattern_[matched] == c ? matched + 1 : 0;
    }

    std::size_t find_in(std::string_view text, std::size_t from = 0) const {
        std::size_t matched = 0;
        for (std::size_t i = from; i < text.size(); ++i) {
            matched = next(matched, text[i]);
            if (matched == length()) {
                return i + 1 - length();
            }
        }
        return kNotFound;
    }

  private:
    std::string_view pattern_;
    std::vector<std::size_t> fallback_;
};

std::size_t saturating_add(std::size_t a, std::size_t b) {
    return b > std::numeric_limits<std::size_t>::max() - a ? std::numeric_limits<std::size_t>::max()
                                                           : a + b;
}

std::size_t saturating_multiply(std::size_t a, std::size_t b) {
    return a != 0 && b > std::numeric_limits<std::size_t>::max() / a
               ? std::numeric_limits<std::size_t>::max()
               : a * b;
}

// Each occurrence in the source replaced once, left to right, without overlaps.
std::string replace_each_once(std::string_view source, const PatternAutomaton& find,
                              std::string_view replacement) {
    std::string result;
    result.reserve(source.size());
    std::size_t copied = 0;
    for (auto at = find.find_in(source); at != kNotFound; at = find.find_in(source, copied)) {
        result.append(source.substr(copied, at - copied));
        result.append(replacement);
        copied = at + find.length();
    }
    result.append(source.substr(copied));
    return result;
}

// The text left when the first occurrence is replaced again and again until none is left.
// The text already passed never holds an occurrence, and of two occurrences of one length
// the one that starts first also ends first; so the first occurrence to complete on a stack
// of the passed text is the first of the whole text. Replacing it pops it and reads the
// replacement back through the automaton before the rest. Nothing when more than `budget`
// characters would have to be read: some rewritings grow without end or exponentially.
template <typename State>
std::optional<std::string> rewrite_first_until_none(std::string_view source,
                                                    const PatternAutomaton& find,
                                                    std::string_view replacement,
                                                    std::size_t budget) {
    std::string passed;
    std::vector<State> states;  // the matched length after each passed character
    passed.reserve(source.size());
    states.reserve(source.size());
    std::vector<std::size_t> replacements_being_read;  // read positions, innermost last
    std::size_t source_read = 0;
    std::size_t characters_read = 0;
    for (;;) {
        char c = 0;
        if (!replacements_being_read.empty()) {
            auto& position = replacements_being_read.back();
            c = replacement[position++];
            if (position == replacement.size()) {
                replacements_being_read.pop_back();
            }
        } else if (source_read < source.size()) {
            c = source[source_read++];
        } else {
            return passed;
        }
        if (++characters_read > budget) {
            return std::nullopt;
        }
        const auto matched = find.next(states.empty() ? 0 : states.back(), c);
        if (matched == find.length()) {
            const auto kept = passed.size() - (find.length() - 1);
            passed.resize(kept);
            states.resize(kept);
            if (!replacement.empty()) {
                replacements_being_read.push_back(0);
            }
        } else {
            passed.push_back(c);
            states.push_back(static_cast<State>(matched));
        }
    }
}

// Twice what one pass over the source would read, and never less than a floor, so small
// texts always get the full rewriting and large ones stay linear.
std::size_t rewriting_budget(std::string_view source, std::size_t find_length,
                             std::string_view replacement) {
    constexpr std::size_t kFloor = std::size_t{1} << 20;
    const auto replacements = source.size() / find_length + 1;
    const auto one_pass =
        saturating_add(source.size(), saturating_multiply(replacements, replacement.size()));
    return saturating_add(saturating_multiply(one_pass, 2), kFloor);
}

}  // namespace

std::int32_t Number_From_Text(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const bool is_digit = c >= '0' && c <= '9';
        const bool is_leading_sign = (c == '+' || c == '-') && kept.empty();
        if (is_digit || is_leading_sign) {
            kept.push_back(c);
        }
    }
    if (kept.empty()) {
        return 0;
    }
    const bool negative = kept.front() == '-';
    const std::size_t first_digit = (kept.front() == '-' || kept.front() == '+') ? 1 : 0;
    if (first_digit == kept.size()) {
        throw AppError(not_a_valid_integer_message(kept));
    }
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t magnitude = 0;
    for (std::size_t i = first_digit; i < kept.size(); ++i) {
        magnitude = magnitude * 10 + (kept[i] - '0');
        if (magnitude > limit) {
            throw AppError(not_a_valid_integer_message(kept));
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t Number_From_Field(std::string_view text, std::string_view separator, int field) {
    if (separator.empty()) {
        return Number_From_Text(text);
    }
    const PatternAutomaton automaton(separator);
    for (int skipped = 1; skipped < field; ++skipped) {
        const auto at = automaton.find_in(text);
        if (at == kNotFound) {
            break;
        }
        text.remove_prefix(at + separator.size());
    }
    const auto at = automaton.find_in(text);
    if (at != kNotFound) {
        text = text.substr(0, at);
    }
    return Number_From_Text(text);
}

std::string Replace_All_Text(std::string_view source, std::string_view find,
                             std::string_view replacement) {
    if (source.empty() || find.empty()) {
        return std::string(source);
    }
    const PatternAutomaton automaton(find);
    // Replacing again from the start would never end here; each occurrence goes once.
    if (automaton.find_in(replacement) != kNotFound) {
        return replace_each_once(source, automaton, replacement);
    }
    const auto budget = rewriting_budget(source, find.size(), replacement);
    auto rewritten =
        find.size() < std::numeric_limits<std::uint32_t>::max()
            ? rewrite_first_until_none<std::uint32_t>(source, automaton, replacement, budget)
            : rewrite_first_until_none<std::size_t>(source, automaton, replacement, budget);
    if (!rewritten) {
        return replace_each_once(source, automaton, replacement);
    }
    return std::move(*rewritten);
}

}  // namespace zd
