#include "core/line_sort.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ascii_case.h"
#include "core/text_lines.h"
#include "core/windows_order.h"

namespace zd {
namespace {

// Most comparisons are settled by the first bytes of both lines, held in the sorted entries
// themselves so that sorting rarely reaches further.
constexpr std::size_t kPrefixBytes = 8;

// How lines compare, and which of their bytes the side store keeps: the rest of the text
// is overwritten by the result, so every byte that the entries cannot give back is there.
struct ExactBytes {
    static constexpr std::size_t kStoredFrom = kPrefixBytes;
    static unsigned char key(unsigned char byte) { return byte; }
};

struct CapitalLetters {
    static constexpr std::size_t kStoredFrom = 0;
    static unsigned char key(unsigned char byte) {
        return static_cast<unsigned char>(ascii_upper(static_cast<char>(byte)));
    }
};

template <typename Offset>
struct LineRef {
    std::uint64_t prefix;  // the first bytes as compared, big-endian, padded with zero bytes
    Offset stored;         // where the line's stored bytes begin in the side store
    Offset length;
};

template <typename Key>
std::uint64_t prefix_of(const unsigned char* bytes, std::size_t length) {
    std::uint64_t prefix = 0;
    if (length >= kPrefixBytes) {
        for (std::size_t i = 0; i < kPrefixBytes; ++i) {
            prefix = prefix << 8U | Key::key(bytes[i]);
        }
        return prefix;
    }
    // Zero padding keeps a line before every longer line it starts.
    for (std::size_t i = 0; i < kPrefixBytes; ++i) {
        prefix = prefix << 8U | (i < length ? Key::key(bytes[i]) : 0U);
    }
    return prefix;
}

std::size_t stored_size(std::size_t length, std::size_t stored_from) {
    return length > stored_from ? length - stored_from : 0;
}

template <typename Key, typename Ref>
class SortedLines {
  public:
    explicit SortedLines(std::string_view text) {
        std::size_t count = 0;
        std::size_t store_size = 0;
        for_each_crlf_line(text, [&](std::string_view line) {
            ++count;
            store_size += stored_size(line.size(), Key::kStoredFrom);
        });
        lines_.reserve(count);
        store_.reserve(store_size);
        for_each_crlf_line(text, [&](std::string_view line) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
            Ref ref{};
            ref.prefix = prefix_of<Key>(bytes, line.size());
            ref.stored = static_cast<decltype(ref.stored)>(store_.size());
            ref.length = static_cast<decltype(ref.length)>(line.size());
            lines_.push_back(ref);
            if (line.size() > Key::kStoredFrom) {
                store_.insert(store_.end(), bytes + Key::kStoredFrom, bytes + line.size());
            }
        });
        ends_with_break_ = ends_with_line_break(text);
    }

    std::vector<Ref>& lines() { return lines_; }

    int compare(const Ref& a, const Ref& b) const {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix ? -1 : 1;
        }
        const std::size_t common = std::min<std::size_t>(a.length, b.length);
        if (common > kPrefixBytes) {
            const int tail = compare_bytes(tail_of(a), tail_of(b), common - kPrefixBytes);
            if (tail != 0) {
                return tail;
            }
        }
        return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
    }

    bool less(const Ref& a, const Ref& b) const { return compare(a, b) < 0; }

    // Whether two lines hold the same bytes. Only folded comparison asks; it stores them all.
    bool identical(const Ref& a, const Ref& b) const {
        static_assert(Key::kStoredFrom == 0);
        return a.length == b.length &&
               (a.length == 0 ||
                std::memcmp(store_.data() + a.stored, store_.data() + b.stored, a.length) == 0);
    }

    // The lines in the order of `in_order` written over `text`.
    template <typename Lines>
    void write(const Lines& in_order, std::string& text) const {
        if (in_order.empty()) {
            text.clear();
            return;
        }
        // A final empty line needs its break, or it would not be a line.
        const bool final_break = ends_with_break_ || in_order.back().length == 0;
        std::size_t size = kLineBreak.size() * (in_order.size() - (final_break ? 0 : 1));
        for (const auto& line : in_order) {
            size += line.length;
        }
        text.resize(size);
        char* out = text.data();
        for (std::size_t i = 0; i < in_order.size(); ++i) {
            out = write_line(in_order[i], out);
            if (i + 1 < in_order.size() || final_break) {
                std::memcpy(out, kLineBreak.data(), kLineBreak.size());
                out += kLineBreak.size();
            }
        }
    }

  private:
    const unsigned char* tail_of(const Ref& line) const {
        return store_.data() + line.stored + (kPrefixBytes - Key::kStoredFrom);
    }

    static int compare_bytes(const unsigned char* a, const unsigned char* b, std::size_t count) {
        if constexpr (std::is_same_v<Key, ExactBytes>) {
            return std::memcmp(a, b, count);
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                const unsigned char left = Key::key(a[i]);
                const unsigned char right = Key::key(b[i]);
                if (left != right) {
                    return left < right ? -1 : 1;
                }
            }
            return 0;
        }
    }

    char* write_line(const Ref& line, char* out) const {
        const std::size_t from_prefix = std::min<std::size_t>(line.length, Key::kStoredFrom);
        for (std::size_t i = 0; i < from_prefix; ++i) {
            *out++ = static_cast<char>(line.prefix >> (8U * (kPrefixBytes - 1 - i)));
        }
        const std::size_t size = stored_size(line.length, Key::kStoredFrom);
        if (size != 0) {
            std::memcpy(out, store_.data() + line.stored, size);
        }
        return out + size;
    }

    std::vector<Ref> lines_;
    std::vector<unsigned char> store_;
    bool ends_with_break_ = false;
};

// Without case folding, lines that compare equal are identical, so any sort gives the
// selection sort's result.
template <typename Offset>
void sort_exact(std::string& text, bool ascending) {
    SortedLines<ExactBytes, LineRef<Offset>> sorted(text);
    auto& lines = sorted.lines();
    if (ascending) {
        std::sort(lines.begin(), lines.end(),
                  [&sorted](const auto& a, const auto& b) { return sorted.less(a, b); });
    } else {
        std::sort(lines.begin(), lines.end(),
                  [&sorted](const auto& a, const auto& b) { return sorted.less(b, a); });
    }
    sorted.write(lines, text);
}

template <typename Offset>
struct NumberedLineRef : LineRef<Offset> {
    Offset index;
};

// Replays the exchanges of the selection sort on line numbers only. The sort takes the lines
// of one key in the order of the positions they hold when their key's turn comes, and each
// exchange moves the line standing at the target position to where the taken line was; so
// it is enough to follow where every line stands, one group of equal keys at a time.
template <typename Offset>
class SelectionReplay {
  public:
    explicit SelectionReplay(std::size_t count) : line_at_(count), position_of_(count) {
        std::iota(line_at_.begin(), line_at_.end(), Offset{0});
        std::iota(position_of_.begin(), position_of_.end(), Offset{0});
    }

    template <typename Iterator>
    void place_group(Iterator first, Iterator last) {
        positions_.clear();
        for (auto line = first; line != last; ++line) {
            positions_.push_back(position_of_[line->index]);
        }
        std::sort(positions_.begin(), positions_.end());
        for (const Offset taken_from : positions_) {
            const Offset target = next_target_++;
            if (taken_from != target) {
                const Offset displaced = line_at_[target];
                const Offset taken = line_at_[taken_from];
                line_at_[target] = taken;
                line_at_[taken_from] = displaced;
                position_of_[taken] = target;
                position_of_[displaced] = taken_from;
            }
        }
    }

    Offset final_position(Offset line) const { return position_of_[line]; }

  private:
    std::vector<Offset> line_at_;
    std::vector<Offset> position_of_;
    std::vector<Offset> positions_;
    Offset next_target_ = 0;
};

template <typename Offset>
void sort_folded(std::string& text, bool ascending) {
    using Numbered = NumberedLineRef<Offset>;
    SortedLines<CapitalLetters, Numbered> sorted(text);
    auto& lines = sorted.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].index = static_cast<Offset>(i);
    }
    std::sort(lines.begin(), lines.end(),
              [&sorted](const Numbered& a, const Numbered& b) { return sorted.less(a, b); });

    const auto same_key = [&](std::size_t a, std::size_t b) {
        return sorted.compare(lines[a], lines[b]) == 0;
    };
    // When lines of one key are also alike in letter case, their order cannot be seen.
    bool order_within_keys_shows = false;
    for (std::size_t i = 1; i < lines.size() && !order_within_keys_shows; ++i) {
        order_within_keys_shows = same_key(i - 1, i) && !sorted.identical(lines[i - 1], lines[i]);
    }
    if (!order_within_keys_shows) {
        if (!ascending) {
            std::reverse(lines.begin(), lines.end());
        }
        sorted.write(lines, text);
        return;
    }

    // Keys take their turn from the smallest (the largest when descending); each turn takes
    // the lines of one key.
    SelectionReplay<Offset> replay(lines.size());
    const auto take = [&](std::size_t first, std::size_t last) {
        replay.place_group(lines.begin() + static_cast<std::ptrdiff_t>(first),
                           lines.begin() + static_cast<std::ptrdiff_t>(last));
    };
    if (ascending) {
        std::size_t first = 0;
        while (first < lines.size()) {
            std::size_t last = first + 1;
            while (last < lines.size() && same_key(first, last)) {
                ++last;
            }
            take(first, last);
            first = last;
        }
    } else {
        std::size_t last = lines.size();
        while (last > 0) {
            std::size_t first = last - 1;
            while (first > 0 && same_key(first - 1, last - 1)) {
                --first;
            }
            take(first, last);
            last = first;
        }
    }

    // Every line to its final position, following the cycles of the permutation.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (Offset target = replay.final_position(lines[i].index); target != i;
             target = replay.final_position(lines[i].index)) {
            std::swap(lines[i], lines[target]);
        }
    }
    sorted.write(lines, text);
}

template <typename Offset>
void sort_in_place(std::string& text, bool ascending, bool fold_case) {
    if (fold_case) {
        sort_folded<Offset>(text, ascending);
    } else {
        sort_exact<Offset>(text, ascending);
    }
}

}  // namespace

std::string Sort_Lines(std::string text, bool ascending, bool fold_case) {
    const bool reordered = to_windows_order(text);
    if (text.size() <= std::numeric_limits<std::uint32_t>::max()) {
        sort_in_place<std::uint32_t>(text, ascending, fold_case);
    } else {
        sort_in_place<std::size_t>(text, ascending, fold_case);
    }
    if (reordered) {
        from_windows_order(text);
    }
    return text;
}

}  // namespace zd
