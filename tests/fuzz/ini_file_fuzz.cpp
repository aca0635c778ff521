// Any bytes as a settings file, in any encoding: parsing never fails; reading, writing and
// reading again gives the same lines, and writing again the same bytes; a value written then
// read back is the value written (line breaks as spaces, cut to the read limit), with other
// keys untouched.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "core/ascii_case.h"
#include "core/ini_file.h"
#include "core/line_breaks.h"
#include "core/text_codec.h"

namespace {

constexpr std::string_view kSection = "plet";

bool usable_key(std::string_view key) {
    return !key.empty() && key.front() != ' ' && key.front() != '\t' && key.back() != ' ' &&
           key.back() != '\t' && key.front() != ';' && key.front() != '[' &&
           key.find_first_of("=\r\n") == std::string_view::npos;
}

std::string expected_read_back(std::string value) {
    std::string flat;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' || value[i] == '\n') {
            flat += ' ';
            if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
                ++i;
            }
        } else {
            flat += value[i];
        }
    }
    return std::string(zd::first_characters(flat, zd::IniFile::kMaxValueCharacters));
}

// Every line of `text` followed by CR LF, as a whole settings file is written.
std::string lines_as_written(std::string_view text) {
    std::string lines = zd::convert_line_breaks(text, zd::LineBreakStyle::CrLf);
    if (!text.empty() && text.back() != '\r' && text.back() != '\n') {
        lines += "\r\n";
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string key = zd::windows_1252_to_utf8(input.ConsumeRandomLengthString(40));
    // Characters of Windows-1252 or of the whole basic plane, so that both written forms occur.
    const bool wide_value = input.ConsumeBool();
    const std::string value_bytes = input.ConsumeRandomLengthString(3000);
    const std::string value =
        wide_value ? zd::decode_file_text(std::string(zd::kUtf16LittleEndianMark) + value_bytes)
                   : zd::windows_1252_to_utf8(value_bytes);
    // The file as it stands, or its bytes behind a UTF-16 mark.
    constexpr std::string_view kMarks[] = {"", zd::kUtf16LittleEndianMark, zd::kUtf16BigEndianMark};
    const std::string file = std::string(kMarks[input.ConsumeIntegralInRange(0, 2)]) +
                             input.ConsumeRemainingBytesAsString();

    zd::IniFile settings = zd::IniFile::parse("fuzz.ini", file);
    (void)settings.read_integer(kSection, key, 7);
    (void)settings.read_bool(kSection, key, true);

    const std::string text = zd::decode_file_text(file);
    const zd::IniFile original = zd::IniFile::parse("fuzz.ini", file);
    const std::string written = original.serialise();
    if (zd::decode_file_text(written) != lines_as_written(text) ||
        zd::IniFile::parse("fuzz.ini", written).serialise() != written) {
        std::abort();
    }
    if (!usable_key(key)) {
        return 0;
    }

    // Keys of the file that must keep their values.
    std::vector<std::pair<std::string, std::optional<std::string>>> others;
    std::size_t start = 0;
    while (start < text.size() && others.size() < 16) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            std::string other = line.substr(0, equals);
            while (!other.empty() && (other.back() == ' ' || other.back() == '\t')) {
                other.pop_back();
            }
            if (usable_key(other) && !zd::equal_ignoring_ascii_case(other, key)) {
                others.emplace_back(other, original.find(kSection, other));
            }
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }

    settings.write_string(kSection, key, value);
    const zd::IniFile reread = zd::IniFile::parse("fuzz.ini", settings.serialise());
    if (reread.find(kSection, key) != expected_read_back(value)) {
        std::abort();
    }
    for (const auto& [other, before] : others) {
        if (reread.find(kSection, other) != before) {
            std::abort();
        }
    }
    return 0;
}
