#pragma once
// The directory service of list boxes: the files of a directory that match a pattern, its
// subdirectories, and the drives, for which the root and the home directory stand.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True when the text contains '*' or '?'.
bool HasWildcards(std::string_view text);

// '*' matches any run of characters, '?' any one; letters match without regard to ASCII case,
// as on the file system the patterns were made for.
bool MatchesWildcards(std::string_view name, std::string_view pattern);

// One entry of the directory list.
struct TDirEntry {
    std::string shown;  // "[..]", "[name]", "[-/-]" for the root, "[-~-]" for the home directory
    std::string path;   // what choosing it stands for, ending in '/': "../", "name/", "/", "$HOME/"
    friend bool operator==(const TDirEntry&, const TDirEntry&) = default;
};

struct TDirListing {
    std::string directory;           // absolute, without a trailing '/' except for the root
    std::vector<std::string> files;  // names, sorted without regard to case
    // The parent (when there is one), the subdirectories sorted, then the drives.
    std::vector<TDirEntry> directories;
};

// Lists dir (relative to the current directory; empty means the current one) and makes it the
// current directory. Names starting with '.' are hidden. Empty when dir cannot be listed; the
// current directory then stays.
std::optional<TDirListing> ListDirectory(const std::string& dir, std::string_view pattern);
