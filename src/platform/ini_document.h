#pragma once
// One profile (INI) file as its lines, so that a change touches only the line it concerns and
// comments, unknown lines and line ends stay as they were. Works on the file's Windows-1252
// bytes; the profile functions convert to and from UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniDocument {
  public:
    // A missing file reads as an empty document; false when the file exists but cannot be read.
    bool Load(const std::string& path);
    // Replaces the file through a temporary file in the same directory, so that a failure
    // leaves the old file as it was.
    bool Save(const std::string& path) const;

    bool HasSection(std::string_view section) const;
    // The value with the blanks around it and one pair of enclosing double quotes removed.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::vector<std::string> Keys(std::string_view section) const;

    // Each returns whether the document changed.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

  private:
    struct TLine {
        std::string text;
        std::string eol;  // "\r\n", "\n", or empty for a last line without one
    };
    struct TRange {
        std::size_t header;
        std::size_t end;  // one behind the last line of the section
    };

    std::optional<TRange> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const TRange& range, std::string_view key) const;
    std::string Eol() const;
    void InsertLine(std::size_t at, std::string text);

    std::vector<TLine> lines_;
};
