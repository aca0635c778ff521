#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text_codec.h"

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
//
// The file is read in whatever encoding an editor saved it (see decode_file) and written in
// the one the profile functions read: Windows-1252 when it holds every character, else UTF-16
// little-endian behind its mark; a file that arrived as UTF-16 stays UTF-16 little-endian.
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
    // Removes every line of the key from its section; nothing changes when it is absent.
    void remove_key(std::string_view section, std::string_view key);

    // The whole file as it would be written, CR LF after every line.
    std::string serialise() const;

    // Writes the file atomically when anything changed since it was opened. Throws AppError
    // "Unable to write to %s" with the full path when the file system refuses, and also when
    // the file was present but could not be read, since replacing it would lose its content.
    void save();

  private:
    // ASCII letters match without regard to case, as the profile functions match names.
    struct CaseInsensitiveHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct CaseInsensitiveEqual {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const;
    };
    template <typename Value>
    using NameMap =
        std::unordered_map<std::string, Value, CaseInsensitiveHash, CaseInsensitiveEqual>;

    // A section header and the lines up to the next header; the lines before the first
    // header form a block without one. Each block owns its lines, so a key added to one
    // section never shifts the indices of another.
    struct Block {
        std::vector<std::string> lines;  // as read or written, without line breaks
        NameMap<std::size_t> key_lines;  // the first line of each key
        std::size_t insert_at = 0;       // one past the last line that is neither blank
                                         // nor a comment: where a new key goes
    };

    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}
    void add_parsed_line(std::string_view line);
    const Block* find_block(std::string_view section) const;
    Block& block_for_writing(std::string_view section);
    // Finds a section block's keys and its place for a new key again after lines went.
    static void index_section_block(Block& block);

    std::filesystem::path path_;
    std::vector<Block> blocks_;
    NameMap<std::size_t> sections_;  // the first block of each section name
    FileEncoding arrived_as_ = FileEncoding::Windows1252;
    bool unreadable_ = false;  // present but not readable: never replaced by save()
    bool changed_ = false;
};

}  // namespace zd
