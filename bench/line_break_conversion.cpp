/*
 * Converts line breaks in bulk: CrLfExpander turns lone CR and lone LF into CR LF, chunk after
 * chunk, and drop_crlf_carriage_returns removes the CR of each CR LF. Where SSSE3 is available,
 * both handle 16-byte blocks by comparing lanes to find breaks, then apply a precomputed byte
 * shuffle for each 8-lane mask. Blocks that need care, and the tail, go byte by byte. Each shuffle
 * stores a full 16 bytes but advances only by the bytes kept, so output buffers need
 * kConversionSlack past their end.
 */
#include "line_break_conversion.h"

#include <array>
#include <cstdint>
#include <cstring>

#ifdef __SSSE3__
#include <tmmintrin.h>
#endif

namespace zd::bench {
namespace {

// The bound is checked before text[i + 1] is read, so a CR as the last byte is no CR LF.
bool is_crlf_at(std::string_view text, std::size_t i) {
    return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
}

#ifdef __SSSE3__

// Byte shuffles for eight bytes at a time, chosen by the mask of their breaks.
struct Shuffles {
    // One 16-byte pshufb control per mask. Every row is 16 bytes and the array is 16-aligned, so
    // shuffle_out may load each row with an aligned load.
    alignas(16) std::array<std::array<std::uint8_t, 16>, 256> control{};
    std::array<std::uint8_t, 256> length{};
};

// A control byte with its high bit set makes _mm_shuffle_epi8 write zero to that lane.
constexpr std::uint8_t kZeroLane = 0x80;

// Lanes 0 to 7 hold the bytes, lanes 8 to 15 a CR: a CR is put before every LF.
constexpr Shuffles make_crlf_shuffles() {
    Shuffles shuffles;
    for (unsigned mask = 0; mask < 256; ++mask) {
        std::size_t out = 0;
        for (std::uint8_t lane = 0; lane < 8; ++lane) {
            if ((mask >> lane & 1U) != 0) {
                // Example: mask 0b100 (an LF in lane 2) gives the controls 0, 1, 8, 2, 3, ..., 7
                // and length 9.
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
                // Example: mask 0b10 gives 0, 2, 3, ..., 7 and length 7.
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

char* shuffle_out(__m128i lanes, unsigned mask, const Shuffles& shuffles, char* out) {
    const __m128i control =
        _mm_load_si128(reinterpret_cast<const __m128i*>(shuffles.control[mask].data()));
    // The store is always 16 bytes; the caller's slack absorbs the bytes past the returned end.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(lanes, control));
    return out + shuffles.length[mask];
}

constexpr std::size_t kBlock = 16;

#endif

}  // namespace

char* CrLfExpander::convert_byte(char c, char* out) {
    // An LF right after a CR emits nothing, since the CR already wrote the whole CR LF. after_cr_
    // is set before returning, so it carries over to the next chunk.
    const bool completes_crlf = c == '\n' && after_cr_;
    after_cr_ = c == '\r';
    if (completes_crlf) {
        return out;
    }
    if (c == '\r' || c == '\n') {
        out[0] = '\r';
        out[1] = '\n';
        return out + 2;
    }
    *out = c;
    return out + 1;
}

char* CrLfExpander::convert_bytes(std::string_view bytes, char* out) {
    for (const char c : bytes) {
        out = convert_byte(c, out);
    }
    return out;
}

char* CrLfExpander::convert(std::string_view bytes, char* out) {
    std::size_t i = 0;
#ifdef __SSSE3__
    const __m128i line_feeds = _mm_set1_epi8('\n');
    const __m128i carriage_returns = _mm_set1_epi8('\r');
    for (; bytes.size() - i >= kBlock; i += kBlock) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        // Blocks with a CR, or after one, are rare; they go byte by byte.
        if (after_cr_ || _mm_movemask_epi8(_mm_cmpeq_epi8(block, carriage_returns)) != 0) {
            out = convert_bytes(bytes.substr(i, kBlock), out);
            continue;
        }
        const auto breaks =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, line_feeds)));
        if (breaks == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
            out += kBlock;
            continue;
        }
        // This block has no CR and none came before it, so each LF is lone and gets a CR in front.
        // Each half is paired with CR lanes and expanded on its own, writing at most 16 bytes.
        // after_cr_ stays false.
        out = shuffle_out(_mm_unpacklo_epi64(block, carriage_returns), breaks & 0xFFU,
                          kCrLfShuffles, out);
        out = shuffle_out(_mm_unpackhi_epi64(block, carriage_returns), breaks >> 8U, kCrLfShuffles,
                          out);
    }
#endif
    // The last bytes, fewer than 16, go byte by byte, or all of them without SSSE3; after_cr_ is
    // kept for the next chunk.
    return convert_bytes(bytes.substr(i), out);
}

char* drop_crlf_carriage_returns(std::string_view text, std::size_t& position, char* out,
                                 const char* full) {
    std::size_t i = position;
#ifdef __SSSE3__
    const __m128i line_feeds = _mm_set1_epi8('\n');
    const __m128i carriage_returns = _mm_set1_epi8('\r');
    // The block's successor bytes are read one further, so a byte must follow the block.
    while (out < full && text.size() - i > kBlock) {
        const auto* bytes = reinterpret_cast<const __m128i*>(text.data() + i);
        const __m128i block = _mm_loadu_si128(bytes);
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 1));
        // A lane is dropped when it holds a CR and the same lane of the load one byte further
        // holds an LF. A CR in lane 15 is thus matched against the next block's first byte.
        const auto dropped = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
            _mm_cmpeq_epi8(block, carriage_returns), _mm_cmpeq_epi8(next, line_feeds))));
        if (dropped == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
            out += kBlock;
        } else {
            out = shuffle_out(block, dropped & 0xFFU, kDropShuffles, out);
            // Shifting right by 8 bytes brings lanes 8 to 15 down to 0 to 7 for the second table
            // lookup.
            out = shuffle_out(_mm_srli_si128(block, 8), dropped >> 8U, kDropShuffles, out);
        }
        i += kBlock;
    }
#endif
    for (; out < full && i < text.size(); ++i) {
        *out = text[i];
        // Every byte is written, but only kept by advancing; a dropped CR is overwritten by the
        // next byte.
        out += is_crlf_at(text, i) ? 0 : 1;
    }
    // The next call resumes here. is_crlf_at looks at the whole text, so a CR LF split between
    // calls is still found.
    position = i;
    return out;
}

}  // namespace zd::bench
