#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zd {

// An INI file read whole, queried and changed in memory, and written back whole and
// atomically by save(). One IniFile lives for one operation: open, read or write the keys
// it needs, save when it wrote, and let it go.
//
// Compatible with files written and read by the Windows profile-string functions: section
// and key names match without regard to letter case, the first of a duplicated section or
// key wins, spaces around keys and values are ignored, and one pair of matching quotes
// around a value is removed on read. A write keeps every other line, comment and the line
// order; a new key goes at the end of its section, a new section at the end of the file.
class IniFile {
public:
    // Longest value a read returns, in characters (the profile functions' 2048-byte buffer).
    static constexpr std::size_t kMaxValueCharacters = 2047;

    // Reads and parses the file; a missing or unreadable file is an empty one.
    static IniFile open(const std::filesystem::path& path);
    // Parses bytes as a file at `path` would hold them.
    static IniFile parse(std::filesystem::path path, std::string_view bytes);

    const std::filesystem::path& path() const { return path_; }

    // The value as stored (unquoted, cut to kMaxValueCharacters), or nothing when absent.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;

    std::string read_string(std::string_view section, std::string_view key,
                            std::string_view fallback) const;
    // Decimal, or hexadecimal after "0x"/"0X" when longer than two characters; a missing
    // or malformed value gives the fallback.
    std::int32_t read_integer(std::string_view section, std::string_view key,
                              std::int32_t fallback) const;
    // Read as an integer, true when not 0.
    bool read_bool(std::string_view section, std::string_view key, bool fallback) const;

    // A value holds no line break: each CR, LF or CR LF becomes one space. A value that
    // would lose spaces or quotes on read is written inside double quotes.
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void write_integer(std::string_view section, std::string_view key, std::int32_t value);
    void write_bool(std::string_view section, std::string_view key, bool value);

    // The whole file as it would be written.
    std::string serialise() const;

    // Writes the file atomically when anything changed since it was opened. Throws AppError
    // "Unable to write to %s" with the full path when the file system refuses.
    void save();

private:
    struct Line {
        std::string text;  // the line as read or written, without its line break
    };
    struct Section {
        std::size_t header_line;  // index of the "[name]" line
        std::size_t end_line;     // one past the section's last key line
        std::unordered_map<std::string, std::size_t> key_lines;  // lower-cased key -> line
    };

    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}
    void index();
    const Section* find_section(std::string_view section) const;

    std::filesystem::path path_;
    std::vector<Line> lines_;
    std::unordered_map<std::string, Section> sections_;  // lower-cased name -> first section
    bool utf8_ = false;
    bool changed_ = false;
};

}  // namespace zd
