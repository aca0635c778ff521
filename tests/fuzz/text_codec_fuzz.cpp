// Decoding a file's bytes and encoding the text again gives a file that decodes to the same
// text; Windows-1252 bytes survive the trip through UTF-8 unchanged.
#include <cstdlib>
#include <string>

#include "core/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = zd::decode_file_text(bytes);
    if (zd::decode_file_text(zd::encode_file_text(text)) != text) {
        std::abort();
    }
    const auto back = zd::utf8_to_windows_1252(zd::windows_1252_to_utf8(bytes));
    if (!back || *back != bytes) {
        std::abort();
    }
    const std::string normal = zd::normalise_line_breaks(text);
    if (zd::normalise_line_breaks(normal) != normal) {
        std::abort();
    }
    const std::size_t characters = zd::character_count(text);
    if (zd::first_characters(text, characters) != text ||
        zd::character_count(zd::first_characters(text, characters / 2)) != characters / 2) {
        std::abort();
    }
    return 0;
}
