/*
 * Lists a directory for a list box and moves the process into it. The path is resolved first, then
 * the entries are read and split into subdirectories and matching files, and only then does the
 * current directory change. Sorting and the special entries for parent, root and home follow.
 * Matching and sorting fold case through the same ASCII-only helper.
 */
#include "platform/dir_listing.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names that differ only in case are ordered by their raw bytes, which keeps the order definite:
// "Abc" comes before "abc".
bool LessNoCase(const std::string& a, const std::string& b) {
    const auto lower = [](char x, char y) { return LowerAscii(x) < LowerAscii(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lower)) {
        return true;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lower)) {
        return false;
    }
    return a < b;
}

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

}  // namespace

bool HasWildcards(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesWildcards(std::string_view name, std::string_view pattern) {
    // Greedy matching with one remembered star: linear in practice, never recursive.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The star first matches nothing; starP and starN record where to resume if that
            // proves too short.
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and the rest of the pattern is
            // tried again. With "*.geo" and "a.b.geo", the first dot matches but 'b' does not fit
            // 'g', so the star grows until it covers "a.b".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so whatever is left of the pattern may only be stars.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::optional<TDirListing> ListDirectory(const std::string& dir, std::string_view pattern) {
    std::error_code ec;
    // Resolves links and ".." to an absolute path and fails when the directory does not exist.
    const fs::path target = fs::canonical(dir.empty() ? fs::path(".") : fs::path(dir), ec);
    if (ec || !fs::is_directory(target, ec)) {
        return std::nullopt;
    }
    TDirListing listing;
    std::vector<std::string> subdirs;
    fs::directory_iterator it(target, ec);
    if (ec) {
        return std::nullopt;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            return std::nullopt;
        }
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') {
            continue;
        }
        // A separate error code, so that an entry whose type cannot be read is passed over without
        // failing the whole listing. The pattern filters files only; subdirectories are listed
        // whatever it says.
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            subdirs.push_back(name);
        } else if (it->is_regular_file(typeError) && MatchesWildcards(name, pattern)) {
            listing.files.push_back(name);
        }
    }
    // Comes after the reading and is the last step that can fail, so an earlier failure leaves the
    // current directory as it was. The relative paths "../" and "name/" below count from this new
    // directory.
    fs::current_path(target, ec);
    if (ec) {
        return std::nullopt;
    }
    std::sort(listing.files.begin(), listing.files.end(), LessNoCase);
    std::sort(subdirs.begin(), subdirs.end(), LessNoCase);
    listing.directory = target.string();
    if (target != target.root_path()) {
        listing.directories.push_back({"[..]", "../"});
    }
    for (const std::string& name : subdirs) {
        listing.directories.push_back({"[" + name + "]", name + "/"});
    }
    listing.directories.push_back({"[-/-]", "/"});
    // The home entry is offered only when HOME holds an absolute path.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        listing.directories.push_back({"[-~-]", WithSlash(home)});
    }
    return listing;
}
