/*
 * Brings paths from the script, the user and the environment into one form with '/' and answers
 * questions about names. UserPath and StaysInside pass their text through ToSlashes before they
 * judge it, and StaysInside and RemovableMedium share Components to compare whole names instead of
 * characters. FindNameNoCase looks into the file system and UserPath may need the current
 * directory; both take errors as an error_code and do not throw for them.
 */
#include "install/install_paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for the negative values a plain char
        // can have.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The parts are views into path, which must outlive them. Empty parts are dropped: "/mnt//usb/"
// gives "mnt" and "usb".
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) {
            parts.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::string ToSlashes(std::string_view path) {
    std::string s(path);
    for (char& c : s) {
        if (c == '\\') {
            c = '/';
        }
    }
    return s;
}

std::string WithSlash(std::string_view path) {
    std::string s(path);
    // An empty path becomes "/", the root, so callers for whom empty means unknown test for that
    // first.
    if (s.empty() || s.back() != '/') {
        s.push_back('/');
    }
    return s;
}

std::string UserPath(std::string_view text, std::string_view home) {
    std::string s = ToSlashes(text);
    // "C:\App" arrives here as "C:/App"; cutting two characters and the slash leaves "App", which
    // ends up as /home/u/App.
    const bool drive =
        s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
    std::string rest;
    if (drive) {
        rest = s.substr(2);
    } else if (s == "~" || s.starts_with("~/")) {
        rest = s.substr(1);
    } else {
        // Also takes a form such as "~name", which is not expanded. An absolute path comes through
        // unchanged.
        std::error_code ec;
        const fs::path absolute = fs::absolute(fs::path(s), ec);
        return ec ? std::string() : absolute.string();
    }
    if (home.empty()) {
        return std::string();
    }
    // WithSlash supplies the separator, so those in front of the rest would be doubled.
    while (rest.starts_with('/')) {
        rest.erase(0, 1);
    }
    return WithSlash(home) + rest;
}

std::string WindowsDirectory(const char* configHome, const char* home) {
    if (configHome != nullptr && configHome[0] == '/') {
        return configHome;
    }
    if (home != nullptr && home[0] == '/') {
        return WithSlash(home) + ".config";
    }
    return std::string();
}

std::vector<std::string> SystemDataDirs(const char* dataDirs) {
    std::vector<std::string> dirs;
    const std::string_view list = dataDirs != nullptr ? dataDirs : "";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string_view entry = list.substr(start, end - start);
        // Empty and relative entries are skipped: "/a::b:/c" gives "/a" and "/c".
        if (entry.starts_with('/')) {
            dirs.emplace_back(entry);
        }
        start = end + 1;
    }
    // The standard folders also step in when the list held no absolute entry at all.
    if (dirs.empty()) {
        dirs = {"/usr/local/share", "/usr/share"};
    }
    return dirs;
}

bool StaysInside(std::string_view relative) {
    const std::string s = ToSlashes(relative);
    if (s.starts_with('/') ||
        (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':')) {
        return false;
    }
    for (std::string_view part : Components(s)) {
        // Compares the whole part: "..b" passes, while "a/../b" is refused although it would end
        // up inside.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<std::string> RemovableMedium(std::string_view sourceDir) {
    // Mount roots and how many components below them name one medium.
    struct TRoot {
        std::vector<std::string_view> prefix;
        std::size_t depth;
    };
    static const TRoot roots[] = {
        {{"run", "media"}, 2},  // /run/media/<user>/<label>
        {{"media"}, 2},         // /media/<user>/<label>
        {{"mnt"}, 1},           // /mnt/<name>
    };
    if (!sourceDir.starts_with('/')) {
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = Components(sourceDir);
    for (const TRoot& root : roots) {
        // For /run/media this is 4, so "/run/media/u/CD/setup" gives "/run/media/u/CD". "/media/u"
        // has 2 parts of the 3 needed and names no medium.
        const std::size_t n = root.prefix.size() + root.depth;
        // The length is tested first because std::equal reads as many parts as the prefix has.
        if (parts.size() < n ||
            !std::equal(root.prefix.begin(), root.prefix.end(), parts.begin())) {
            continue;
        }
        std::string medium;
        for (std::size_t i = 0; i < n; ++i) {
            medium += '/';
            medium += parts[i];
        }
        return medium;
    }
    return std::nullopt;
}

std::optional<std::string> FindNameNoCase(const std::string& directory, std::string_view name) {
    std::error_code ec;
    if (fs::exists(fs::path(directory) / std::string(name), ec)) {
        return std::string(name);
    }
    std::optional<std::string> found;
    // An error ends the search with what was found up to then.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // The smallest name in byte order wins, so the result does not depend on the order in
        // which the directory lists its entries.
        if (SameNoCase(entry, name) && (!found || entry < *found)) {
            found = entry;
        }
    }
    return found;
}

bool MatchPattern(std::string_view pattern, std::string_view name) {
    // Iterative match with one back-tracking point for the last '*'.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    if (pattern == "*.*") {
        pattern = "*";  // as on DOS: names without an extension too
    }
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for nothing; resume marks where the name goes on after it.
            star = p++;
            resume = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || std::tolower(static_cast<unsigned char>(pattern[p])) ==
                                             std::tolower(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character. "*.txt" against "a.b.txt"
            // first tries the dot after "a", fails at "b", and matches from the second dot.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest, so "a*" fits "a".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}
