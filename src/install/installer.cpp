/*
 * Turns the directory the user typed into an installation: it checks the target, creates the
 * script's directories, copies the files and offers the program items. ReadScript has to run
 * first, because it fills app_, from which the proposed directory and the later steps take their
 * values. RunInstallation makes its checks on the script tables before it creates a sub-directory
 * or copies a file, and it ends at the first step that fails. What was created up to then stays on
 * disk.
 */
#include "install/installer.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "install/file_copy.h"
#include "install/install_front.h"
#include "install/install_paths.h"
#include "install/install_script.h"
#include "install/install_texts.h"
#include "install/program_items.h"
#include "platform/cp1252.h"
#include "platform/messagebox.h"

namespace fs = std::filesystem;

namespace {

// The same limit as the edit line of TMainDlg has; it is applied again here so that it holds for
// text from another caller too.
constexpr std::size_t kDirectoryTextLength = 255;

// Found, or created one level deep.
bool FindOrCreate(const std::string& path) {
    std::error_code ec;
    if (path.empty()) {
        return false;
    }
    // create_directory returns false for a directory that already exists, so the test comes first.
    // It also fails when the parent is missing. Both calls report through ec instead of throwing.
    return fs::is_directory(path, ec) || fs::create_directory(path, ec);
}

// The first directory below the installation directory that a sub-directory or a file of the
// script would be reached through and that is a symbolic link, relative to it; empty if none.
std::string LinkBelow(const std::string& installDir, const TInstallTables& tables) {
    std::vector<std::string> paths;
    for (const TInstallDir& dir : tables.dirs) {
        paths.push_back(dir.path);
    }
    for (const TInstallFile& file : tables.files) {
        // Cuts the file name off the key: "sub/a.txt" leaves "sub/". Without a slash, rfind gives
        // npos, npos + 1 wraps to 0 and nothing of the key is added.
        paths.push_back(file.targetDir + file.key.substr(0, file.key.rfind('/') + 1));
    }
    for (const std::string& path : paths) {
        if (!path.starts_with(installDir)) {
            continue;  // the configuration directory, chosen by the system
        }
        // Tests each prefix that ends before a slash. With "/h/o/" as installDir and "/h/o/a/b/"
        // as path, at starts at 5, and "/h/o/a" and then "/h/o/a/b" are tested.
        for (std::size_t at = installDir.size(); at < path.size();) {
            const std::size_t end = path.find('/', at);
            const std::string below = path.substr(0, end);
            std::error_code ec;
            // is_symlink looks at the link itself, while is_directory in FindOrCreate follows it
            // and would accept a link to a directory. A path that does not exist yet is no link.
            if (fs::is_symlink(below, ec)) {
                return below.substr(installDir.size());
            }
            at = end == std::string::npos ? path.size() : end + 1;
        }
    }
    return {};
}

}  // namespace

TInstaller::TInstaller(TInstallFront& front, std::string sourceDir, std::string iniPath,
                       TInstallEnv env)
    : front_(front),
      sourceDir_(std::move(sourceDir)),
      iniPath_(std::move(iniPath)),
      env_(std::move(env)) {}

bool TInstaller::ReadScript() {
    app_ = ReadInstallApp(iniPath_);
    return !iniPath_.empty() && app_.diskNeed >= 0 && HasDirectorySection(iniPath_);
}

// Only meaningful after ReadScript returned false. The test repeats its conditions in the same
// order, so the text about the missing section appears only when the other two are met.
std::string_view TInstaller::ScriptFault() const {
    if (!iniPath_.empty() && app_.diskNeed >= 0 && !HasDirectorySection(iniPath_)) {
        return kTextNoDirectorySection;
    }
    return kTextIniBroken;
}

std::string TInstaller::ProposedDirectory() const {
    return WithSlash(UserPath(app_.proposedPath, env_.home));
}

// Returns false so that a failing step can show its text and leave RunInstallation in one
// statement.
bool TInstaller::Fail(std::string_view text) {
    front_.Box().Show(std::string(text), std::string(kCaptionBadDirectory), MB_OK | MB_ICONSTOP);
    return false;
}

// An empty result means failure. Only one trailing slash is dropped, so "/" alone becomes empty
// and is refused; the slash is put back once the directory exists.
std::string TInstaller::TargetDirectory(const std::string& directoryText) {
    std::string text = ToSlashes(Utf8Left(directoryText, kDirectoryTextLength));
    if (text.ends_with('/')) {
        text.pop_back();
    }
    if (text.empty()) {
        return std::string();
    }
    const std::string path = UserPath(text, env_.home);
    return FindOrCreate(path) ? WithSlash(path) : std::string();
}

bool TInstaller::RunInstallation(const std::string& directoryText) {
    const std::string installDir = TargetDirectory(directoryText);
    if (installDir.empty()) {
        return Fail(kTextTargetDirectory);
    }
    if (env_.windowsDir.empty()) {
        return Fail(kTextWindowsDirectory);
    }
    const TInstallTables tables =
        ReadInstallTables(iniPath_, installDir, WithSlash(env_.windowsDir));
    if (!tables.escapingEntry.empty()) {
        return Fail(FormatText(kTextOutsideTarget, {tables.escapingEntry}));
    }
    // Has to come before the loop below, which would otherwise create directories through the
    // link.
    if (const std::string link = LinkBelow(installDir, tables); !link.empty()) {
        return Fail(FormatText(kTextLinkInTarget, {link}));
    }
    // FindOrCreate makes a single level, so the table must list "a/" before "a/b/" unless "a"
    // exists already. pop_back relies on each path being non-empty and ending in a slash.
    for (const TInstallDir& dir : tables.dirs) {
        std::string path = dir.path;
        path.pop_back();
        if (!FindOrCreate(path)) {
            return Fail(kTextSubdirectory);
        }
    }
    if (!CopyFiles(front_, sourceDir_, tables.files, app_.productName, app_.diskNeed)) {
        return false;
    }
    bool noGroupStep = app_.groupName.empty();
    itemCreated_ =
        !noGroupStep && CreateProgramItems(front_, tables.files, app_.productName, noGroupStep);
    std::string text = FormatText(kTextDone, {app_.productName});
    // noGroupStep is true when the script names no group or when CreateProgramItems found none;
    // neither case adds this text. A missing item does not make the installation fail.
    if (!noGroupStep && !itemCreated_) {
        text += kTextNoItem;
    }
    front_.Box().Show(text, std::string(kCaptionDone), MB_OK | MB_ICONINFORMATION);
    return true;
}
