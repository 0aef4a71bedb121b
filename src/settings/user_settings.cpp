#include "settings/user_settings.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Writing replaces the file by a new one in the same folder, so both must be writable.
bool MayWrite(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return access(file.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

std::string UserSettingsDir(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return (fs::path(xdgConfigHome) / "orthex").string();
    }
    if (home != nullptr && home[0] == '/') {
        return (fs::path(home) / ".config" / "orthex").string();
    }
    return std::string();
}

std::string WritableSettingsFile(const std::string& iniPath, const std::string& userDir) {
    if (userDir.empty() || MayWrite(iniPath)) {
        return iniPath;
    }
    const fs::path copy = fs::path(userDir) / fs::path(iniPath).filename();
    std::error_code error;
    if (fs::exists(copy, error)) {
        return copy.string();
    }
    fs::create_directories(userDir, error);
    if (!fs::copy_file(iniPath, copy, error)) {
        return iniPath;
    }
    // The copy is the user's own even when the installed file is read-only for everybody.
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                    error);
    return copy.string();
}
