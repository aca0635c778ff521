#include "core/line_breaks.h"

#include <array>
#include <cstdint>
#include <utility>

#if defined(__GNUC__) && defined(__x86_64__)
// Texts of hundreds of megabytes pass through here on every clipboard hand-off, so x86-64
// converts sixteen bytes at a time: SSE2, which every such processor has, finds the breaks;
// the byte shuffles of SSSE3 move the bytes where a processor has them (checked at run time,
// so the program still runs on one without).
#define ZADUDEDED_VECTOR_LINE_BREAKS 1
#include <tmmintrin.h>
#endif

namespace zd {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

bool is_pair_at(std::string_view text, std::size_t i) {
    return text[i] == kCr && i + 1 < text.size() && text[i + 1] == kLf;
}

// What one byte becomes depends on its neighbours alone, never on where a block of sixteen
// begins, so the byte-by-byte and the block-wise paths can take turns anywhere.
char* write_crlf_byte(std::string_view text, std::size_t i, char* out) {
    const char c = text[i];
    if (c == kLf && (i == 0 || text[i - 1] != kCr)) {
        *out++ = kCr;
    }
    *out++ = c;
    if (c == kCr && !is_pair_at(text, i)) {
        *out++ = kLf;
    }
    return out;
}

char* write_lf_byte(std::string_view text, std::size_t i, char* out) {
    const char c = text[i];
    if (c != kCr) {
        *out++ = c;
    } else if (!is_pair_at(text, i)) {
        *out++ = kLf;
    }
    return out;
}

template <typename WriteByte>
char* write_bytes(std::string_view text, std::size_t from, std::size_t to, char* out,
                  WriteByte write_byte) {
    for (std::size_t i = from; i < to; ++i) {
        out = write_byte(text, i, out);
    }
    return out;
}

struct BreakCounts {
    std::size_t carriage_returns = 0;
    std::size_t line_feeds = 0;
    std::size_t pairs = 0;  // CR LF
};

#ifdef ZADUDEDED_VECTOR_LINE_BREAKS

constexpr std::size_t kBlock = 16;

__m128i load(std::string_view text, std::size_t at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
}

void store(char* out, __m128i bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
}

unsigned mask_of(__m128i lanes) {
    return static_cast<unsigned>(_mm_movemask_epi8(lanes));
}

std::size_t sum_of_bytes(__m128i counters) {
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si64(sums) +
                                    _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}

// Counts block by block in byte-wide counters, summed before they can overflow.
std::size_t count_blocks(std::string_view text, BreakCounts& counts) {
    constexpr int kBlocksPerSum = 255;
    const __m128i crs = _mm_set1_epi8(kCr);
    const __m128i lfs = _mm_set1_epi8(kLf);
    std::size_t i = 0;
    // A byte must follow each block: the bytes after its own are read one further.
    while (text.size() - i > kBlock) {
        __m128i carriage_returns = _mm_setzero_si128();
        __m128i line_feeds = _mm_setzero_si128();
        __m128i pairs = _mm_setzero_si128();
        for (int n = 0; n < kBlocksPerSum && text.size() - i > kBlock; ++n, i += kBlock) {
            const __m128i block = load(text, i);
            const __m128i at_cr = _mm_cmpeq_epi8(block, crs);
            carriage_returns = _mm_sub_epi8(carriage_returns, at_cr);
            line_feeds = _mm_sub_epi8(line_feeds, _mm_cmpeq_epi8(block, lfs));
            pairs =
                _mm_sub_epi8(pairs, _mm_and_si128(at_cr, _mm_cmpeq_epi8(load(text, i + 1), lfs)));
        }
        counts.carriage_returns += sum_of_bytes(carriage_returns);
        counts.line_feeds += sum_of_bytes(line_feeds);
        counts.pairs += sum_of_bytes(pairs);
    }
    return i;
}

// Byte shuffles for eight bytes at a time, chosen by the mask of their breaks.
struct Shuffles {
    alignas(16) std::array<std::array<std::uint8_t, 16>, 256> control{};
    std::array<std::uint8_t, 256> length{};
};

constexpr std::uint8_t kZeroLane = 0x80;

// Lanes 0 to 7 hold the bytes, lanes 8 to 15 a CR: a CR is put before every LF.
constexpr Shuffles make_crlf_shuffles() {
    Shuffles shuffles;
    for (unsigned mask = 0; mask < 256; ++mask) {
        std::size_t out = 0;
        for (std::uint8_t lane = 0; lane < 8; ++lane) {
            if ((mask >> lane & 1U) != 0) {
                shuffles.control[mask][out++] = 8;
            }
            shuffles.control[mask][out++] = lane;
        }
        shuffles.length[mask] = static_cast<std::uint8_t>(out);
        for (; out < 16; ++out) {
            shuffles.control[mask][out] = kZeroLane;
        }
    }
    return shuffles;
}

// The bytes whose bit is set are left out.
constexpr Shuffles make_drop_shuffles() {
    Shuffles shuffles;
    for (unsigned mask = 0; mask < 256; ++mask) {
        std::size_t out = 0;
        for (std::uint8_t lane = 0; lane < 8; ++lane) {
            if ((mask >> lane & 1U) == 0) {
                shuffles.control[mask][out++] = lane;
            }
        }
        shuffles.length[mask] = static_cast<std::uint8_t>(out);
        for (; out < 16; ++out) {
            shuffles.control[mask][out] = kZeroLane;
        }
    }
    return shuffles;
}

constexpr Shuffles kCrLfShuffles = make_crlf_shuffles();
constexpr Shuffles kDropShuffles = make_drop_shuffles();

bool has_byte_shuffles() {
    static const bool supported = __builtin_cpu_supports("ssse3") != 0;
    return supported;
}

[[gnu::target("ssse3")]] __m128i shuffled(__m128i lanes, unsigned mask, const Shuffles& shuffles) {
    return _mm_shuffle_epi8(
        lanes, _mm_load_si128(reinterpret_cast<const __m128i*>(shuffles.control[mask].data())));
}

// Writes sixteen bytes, of which the first shuffles.length[mask] count.
[[gnu::target("ssse3")]] char* shuffle_out(__m128i lanes, unsigned mask, const Shuffles& shuffles,
                                           char* out) {
    store(out, shuffled(lanes, mask, shuffles));
    return out + shuffles.length[mask];
}

// Writes eight bytes, of which the first shuffles.length[mask] count: a drop from lanes 0 to 7.
[[gnu::target("ssse3")]] char* shuffle_half_out(__m128i lanes, unsigned mask,
                                                const Shuffles& shuffles, char* out) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), shuffled(lanes, mask, shuffles));
    return out + shuffles.length[mask];
}

// Converts whole blocks while at least two are left: a block stores at most 32 bytes, and
// the rest of the text never converts to fewer bytes than it has, so every store stays inside
// the exact room of the converted text. Leaves `i` at the first byte not converted.
[[gnu::target("ssse3")]] char* write_crlf_blocks(std::string_view text, std::size_t& i, char* out) {
    const __m128i crs = _mm_set1_epi8(kCr);
    const __m128i lfs = _mm_set1_epi8(kLf);
    for (; text.size() - i >= 2 * kBlock; i += kBlock) {
        const __m128i block = load(text, i);
        const __m128i before = i == 0 ? _mm_slli_si128(block, 1) : load(text, i - 1);
        const __m128i at_cr = _mm_cmpeq_epi8(block, crs);
        const __m128i at_lf = _mm_cmpeq_epi8(block, lfs);
        const unsigned lone =
            mask_of(_mm_or_si128(_mm_andnot_si128(_mm_cmpeq_epi8(load(text, i + 1), lfs), at_cr),
                                 _mm_andnot_si128(_mm_cmpeq_epi8(before, crs), at_lf)));
        if (lone == 0) {
            store(out, block);
            out += kBlock;
        } else if (mask_of(at_cr) == 0 && lone == mask_of(at_lf)) {
            out = shuffle_out(_mm_unpacklo_epi64(block, crs), lone & 0xFFU, kCrLfShuffles, out);
            out = shuffle_out(_mm_unpackhi_epi64(block, crs), lone >> 8U, kCrLfShuffles, out);
        } else {
            // A lone CR: rare enough to go byte by byte.
            out = write_bytes(text, i, i + kBlock, out, write_crlf_byte);
        }
    }
    return out;
}

// As above while at least two blocks are left: a block stores at most 16 bytes, and the rest
// of the text converts to at least half its bytes. Nothing is stored beyond the block's own
// sixteen bytes, so `out` may also be the text's own first byte.
[[gnu::target("ssse3")]] char* write_lf_blocks(std::string_view text, std::size_t& i, char* out) {
    const __m128i crs = _mm_set1_epi8(kCr);
    const __m128i lfs = _mm_set1_epi8(kLf);
    for (; text.size() - i >= 2 * kBlock; i += kBlock) {
        const __m128i block = load(text, i);
        const __m128i at_cr = _mm_cmpeq_epi8(block, crs);
        const unsigned carriage_returns = mask_of(at_cr);
        if (carriage_returns == 0) {
            store(out, block);
            out += kBlock;
            continue;
        }
        const unsigned pairs =
            mask_of(_mm_and_si128(at_cr, _mm_cmpeq_epi8(load(text, i + 1), lfs)));
        if (pairs == carriage_returns) {
            out = shuffle_half_out(block, pairs & 0xFFU, kDropShuffles, out);
            out = shuffle_half_out(_mm_srli_si128(block, 8), pairs >> 8U, kDropShuffles, out);
        } else {
            out = write_bytes(text, i, i + kBlock, out, write_lf_byte);
        }
    }
    return out;
}

#endif

BreakCounts count_breaks(std::string_view text) {
    BreakCounts counts;
    std::size_t i = 0;
#ifdef ZADUDEDED_VECTOR_LINE_BREAKS
    i = count_blocks(text, counts);
#endif
    for (; i < text.size(); ++i) {
        counts.carriage_returns += text[i] == kCr ? 1 : 0;
        counts.line_feeds += text[i] == kLf ? 1 : 0;
        counts.pairs += is_pair_at(text, i) ? 1 : 0;
    }
    return counts;
}

std::size_t size_after(std::size_t size, const BreakCounts& counts, LineBreakStyle style) {
    if (style == LineBreakStyle::Lf) {
        return size - counts.pairs;
    }
    return size + (counts.carriage_returns - counts.pairs) + (counts.line_feeds - counts.pairs);
}

char* write_crlf_breaks(std::string_view text, char* out) {
    std::size_t i = 0;
#ifdef ZADUDEDED_VECTOR_LINE_BREAKS
    if (has_byte_shuffles()) {
        out = write_crlf_blocks(text, i, out);
    }
#endif
    return write_bytes(text, i, text.size(), out, write_crlf_byte);
}

// `out` may be the text's own first byte: the writing never overtakes the reading.
char* write_lf_breaks(std::string_view text, char* out) {
    std::size_t i = 0;
#ifdef ZADUDEDED_VECTOR_LINE_BREAKS
    if (has_byte_shuffles()) {
        out = write_lf_blocks(text, i, out);
    }
#endif
    return write_bytes(text, i, text.size(), out, write_lf_byte);
}

}  // namespace

std::size_t converted_size(std::string_view text, LineBreakStyle style) {
    return size_after(text.size(), count_breaks(text), style);
}

void convert_line_breaks_into(std::string_view text, LineBreakStyle style, char* out) {
    if (style == LineBreakStyle::CrLf) {
        write_crlf_breaks(text, out);
    } else {
        write_lf_breaks(text, out);
    }
}

std::string convert_line_breaks(std::string_view text, LineBreakStyle style) {
    const BreakCounts counts = count_breaks(text);
    const std::size_t size = size_after(text.size(), counts, style);
    // Most texts already have the breaks asked for: then they are copied as they stand.
    const bool unchanged =
        style == LineBreakStyle::CrLf ? size == text.size() : counts.carriage_returns == 0;
    if (unchanged) {
        return std::string(text);
    }
    std::string converted(size, '\0');
    convert_line_breaks_into(text, style, converted.data());
    return converted;
}

void convert_line_breaks_in_place(std::string& text, LineBreakStyle style) {
    if (style == LineBreakStyle::Lf) {
        text.resize(static_cast<std::size_t>(write_lf_breaks(text, text.data()) - text.data()));
        return;
    }
    const std::size_t size = converted_size(text, style);
    if (size != text.size()) {
        std::string converted(size, '\0');
        write_crlf_breaks(text, converted.data());
        text = std::move(converted);
    }
}

}  // namespace zd
