// Any bytes as a file, also behind each UTF-16 mark: the text read is well-formed UTF-8, and
// writing it in any encoding the codec accepts reads back as the same text, for definition
// files and for the settings file alike. Windows-1252 bytes survive the trip through UTF-8.
#include <cstdlib>
#include <string>

#include "core/line_breaks.h"
#include "core/text_codec.h"

namespace {

constexpr zd::FileEncoding kEncodings[] = {
    zd::FileEncoding::Windows1252,    zd::FileEncoding::Utf8,
    zd::FileEncoding::Utf8WithMark,   zd::FileEncoding::Utf16LittleEndian,
    zd::FileEncoding::Utf16BigEndian,
};

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool is_well_formed_utf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (!zd::read_utf8_character(text, at)) {
            return false;
        }
    }
    return true;
}

void check_file(std::string_view bytes) {
    const auto [text, encoding] = zd::decode_file(bytes);
    require(is_well_formed_utf8(text));
    require(zd::decode_file_text(bytes) == text);
    // Files without a mark are read byte for byte, so they are written back byte for byte.
    if (encoding == zd::FileEncoding::Windows1252 || encoding == zd::FileEncoding::Utf8) {
        require(zd::encode_file_text_as(text, encoding) == bytes);
    }
    for (const auto written : kEncodings) {
        if (const auto encoded = zd::encode_file_text_as(text, written)) {
            require(zd::decode_file_text(*encoded) == text);
        }
        require(zd::decode_file_text(zd::encode_settings_text(text, written)) == text);
    }
    require(zd::decode_file_text(zd::encode_file_text(text)) == text);

    // A definition file read, written and read again holds the same text.
    const std::string definition = zd::convert_line_breaks(text, zd::LineBreakStyle::CrLf);
    require(zd::convert_line_breaks(zd::decode_file_text(zd::encode_file_text(definition)),
                                    zd::LineBreakStyle::CrLf) == definition);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    check_file(bytes);
    const std::string little_endian = std::string(zd::kUtf16LittleEndianMark) + std::string(bytes);
    require(zd::decode_file(little_endian).encoding == zd::FileEncoding::Utf16LittleEndian);
    check_file(little_endian);
    const std::string big_endian = std::string(zd::kUtf16BigEndianMark) + std::string(bytes);
    require(zd::decode_file(big_endian).encoding == zd::FileEncoding::Utf16BigEndian);
    check_file(big_endian);

    const auto back = zd::utf8_to_windows_1252(zd::windows_1252_to_utf8(bytes));
    require(back && *back == bytes);
    const std::string text = zd::decode_file_text(bytes);
    const std::size_t characters = zd::character_count(text);
    require(zd::first_characters(text, characters) == text &&
            zd::character_count(zd::first_characters(text, characters / 2)) == characters / 2);
    return 0;
}
