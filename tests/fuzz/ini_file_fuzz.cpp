// Any bytes as a settings file: parsing never fails, and a value written then read back is the
// value written (line breaks as spaces, cut to the read limit), with other keys untouched.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "core/ini_file.h"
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

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string key = zd::windows_1252_to_utf8(input.ConsumeRandomLengthString(40));
    const std::string value = zd::windows_1252_to_utf8(input.ConsumeRandomLengthString(3000));
    const std::string file = input.ConsumeRemainingBytesAsString();

    zd::IniFile settings = zd::IniFile::parse("fuzz.ini", file);
    (void)settings.read_integer(kSection, key, 7);
    (void)settings.read_bool(kSection, key, true);
    if (!usable_key(key)) {
        return 0;
    }

    // Keys of the file that must keep their values.
    std::vector<std::pair<std::string, std::optional<std::string>>> others;
    const zd::IniFile original = zd::IniFile::parse("fuzz.ini", file);
    std::size_t start = 0;
    while (start < file.size() && others.size() < 16) {
        const std::size_t end = file.find_first_of("\r\n", start);
        const std::string line = file.substr(start, end == std::string::npos ? end : end - start);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            std::string other = zd::windows_1252_to_utf8(line.substr(0, equals));
            while (!other.empty() && (other.back() == ' ' || other.back() == '\t')) {
                other.pop_back();
            }
            if (usable_key(other) && lower(other) != lower(key)) {
                others.emplace_back(other, original.find(kSection, other));
            }
        }
        start = end == std::string::npos ? file.size() : end + 1;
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
