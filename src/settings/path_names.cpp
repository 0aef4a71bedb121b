/*
 * Takes paths apart as plain text and finds files in a directory without regard to case.
 * LowerExtension and ReplaceExtension both build on PathExtension, which knows only '/' as a
 * separator, so a path with backslashes has to pass through SlashPath first.
 */
#include "settings/path_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "terms/numeric.h"

namespace fs = std::filesystem;

std::string SlashPath(std::string_view path) {
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string PathExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // In "a.b/Figur" the point at 1 lies before the name start at 4, and in ".geo" both are 0, so
    // neither has an extension.
    return dot != std::string_view::npos && dot > nameStart ? std::string(path.substr(dot))
                                                            : std::string();
}

std::string LowerExtension(std::string_view path) {
    std::string extension = PathExtension(path);
    if (!extension.empty()) {
        extension.erase(0, 1);
    }
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which non-ASCII bytes can be where char is signed.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
    // The new extension must bring its own point, since the old one is cut off together with its
    // point.
    std::string s(path.substr(0, path.size() - PathExtension(path).size()));
    s += extension;
    return s;
}

std::string FindFileNoCase(const std::string& dir, std::string_view name) {
    const std::string wanted = UpperCopy(name);
    std::string found;
    std::error_code ec;
    // A directory that cannot be opened yields an empty result, as if nothing matched.
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        std::error_code typeError;
        if (UpperCopy(entry) == wanted && it->is_regular_file(typeError) &&
            (found.empty() || entry < found)) {
            found = entry;
        }
    }
    return found;
}
