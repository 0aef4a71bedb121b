/*
 * Turns the program path into full paths for the help and settings files. The program path is made
 * absolute first, because both base name and folder are cut from it. A missing help file still
 * yields a path, while a missing settings file leaves ok false and sets failureText.
 */
#include "settings/startup_files.h"

#include "settings/path_names.h"

namespace {

// Text 448: the settings file cannot be found.
constexpr int iniMissingText = 448;

std::string Join(const std::string& dir, const std::string& name) {
    return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

TStartupFiles LocateStartupFiles(std::string_view programPath, const std::string& currentDir) {
    TStartupFiles files;
    files.programPath = SlashPath(programPath);
    if (files.programPath.empty() || files.programPath.front() != '/') {
        files.programPath = Join(SlashPath(currentDir), files.programPath);
    }
    // A slash is present by now, and dir keeps it so that names can be appended directly:
    // /opt/app/prog splits into /opt/app/ and prog.
    const std::size_t slash = files.programPath.rfind('/');
    const std::string dir = files.programPath.substr(0, slash + 1);
    const std::string base =
        ReplaceExtension(std::string_view(files.programPath).substr(slash + 1), "");

    const std::string help = FindFileNoCase(dir, base + ".HLP");
    // A missing help file is found missing when help is asked for, as before.
    files.helpPath = help.empty() ? ReplaceExtension(files.programPath, ".HLP") : dir + help;

    const std::string iniName = base + ".INI";
    // The current folder is searched first, so a settings file there hides one beside the program.
    if (const std::string here = FindFileNoCase(currentDir, iniName); !here.empty()) {
        files.iniPath = Join(SlashPath(currentDir), here);
    } else if (const std::string beside = FindFileNoCase(dir, iniName); !beside.empty()) {
        files.iniPath = dir + beside;
    } else {
        files.failureText = iniMissingText;
        return files;
    }
    files.ok = true;
    return files;
}
