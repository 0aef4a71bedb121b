#include "settings/path_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "terms/numeric.h"

namespace fs = std::filesystem;

std::string SlashPath(std::string_view path) {
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // A leading dot names a hidden file, not an extension.
    const std::size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot > nameStart;
    std::string s(path.substr(0, hasExtension ? dot : path.size()));
    s += extension;
    return s;
}

std::string FindFileNoCase(const std::string& dir, std::string_view name) {
    const std::string wanted = UpperCopy(name);
    std::string found;
    std::error_code ec;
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
