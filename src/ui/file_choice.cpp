/*
 * Holds the state behind a file selection dialog and decides what each user action does to it. The
 * constructor turns the proposal and the type list into a path, a pattern and a default extension;
 * Open must run next, since there is no listing before it. UpdateLists alone replaces the listing,
 * and on success it cuts the directory off filePath_. Okay completes the typed text and then
 * either stores result_ or lists the typed directory. Its relative names count from the process's
 * current directory, so that directory has to match the listing shown.
 */
#include "ui/file_choice.h"

#include <filesystem>
#include <system_error>

#include "platform/messagebox.h"
#include "platform/strings.h"
#include "settings/path_names.h"

namespace fs = std::filesystem;

namespace {

const char overwriteText[] =
    "Eine Datei dieses Namens existiert schon.\nSoll sie überschrieben werden?";
const char wrongExtensionText[] =
    "Die Erweiterung des Dateinamens paßt nicht\nzum ausgewählten Dateityp.";
const char wrongExtensionCaption[] = "Falscher Dateiname !";
constexpr int cautionCaption = 528;

// Only A to Z change; other bytes, such as those of umlauts, stay as they are.
std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// For "a/b.geo" this is 2, so the part before it keeps its slash and a name can be appended
// directly.
std::size_t NameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// "*.GEO *.BMP" gives the ranges 0 to 5 and 6 to 11. Extra blanks produce no empty patterns.
std::vector<std::string> SplitTypes(std::string_view list) {
    std::vector<std::string> types;
    std::size_t i = 0;
    while (i < list.size()) {
        const std::size_t start = list.find_first_not_of(' ', i);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(list.find(' ', start), list.size());
        types.emplace_back(list.substr(start, end - start));
        i = end;
    }
    return types;
}

std::string FullPath(const std::string& path) {
    std::error_code ec;
    fs::path p(path);
    if (p.is_relative()) {
        // If the current directory cannot be read, current_path returns an empty path and p stays
        // relative. The normalizing below works on the text alone, so the file need not exist yet.
        p = fs::current_path(ec) / p;
    }
    return p.lexically_normal().string();
}

// Names differ in case here, unlike on the file system the program was made for: a name that
// matches an existing file only without regard to case names that file.
std::string OnDiskCase(const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        return path;
    }
    const std::size_t start = NameStart(path);
    const std::string dir = path.substr(0, start);
    // An empty directory part is searched as ".", but the result is joined to the original part
    // and so gains no "./".
    const std::string found = FindFileNoCase(dir.empty() ? "." : dir, path.substr(start));
    return found.empty() ? path : dir + found;
}

}  // namespace

std::string TypeLabel(const std::string& pattern) {
    // Text 1711: "Webseite (*.HTM)".
    return pattern == "*.HTM" ? LoadText(1711) : pattern;
}

TFileChoice::TFileChoice(std::string_view proposal, std::string_view typeList,
                         bool confirmOverwrite)
    : types_(SplitTypes(typeList)), confirmOverwrite_(confirmOverwrite) {
    filePath_ = SlashPath(proposal);
    defaultExtension_ = HasWildcards(filePath_) ? "" : Lower(PathExtension(filePath_));
    pattern_ = types_.empty() ? "*.*" : Lower(types_.front());
    // A proposal with wildcards or without an extension leaves the default to the first pattern.
    if (defaultExtension_.empty()) {
        defaultExtension_ = PathExtension(pattern_);
    }
}

void TFileChoice::Open() {
    if (!UpdateLists(filePath_)) {
        // A failed listing leaves filePath_ as it was, so the directory must be dropped here; the
        // bare pattern has none.
        filePath_ = pattern_;
        UpdateLists(filePath_);
    }
}

// On failure nothing changes, neither the lists nor the count nor the name. On success "c/d/x.geo"
// lists "c/d/" and leaves "x.geo" in the box.
bool TFileChoice::UpdateLists(const std::string& path) {
    const std::size_t start = NameStart(path);
    std::optional<TDirListing> listing = ListDirectory(path.substr(0, start), pattern_);
    if (!listing) {
        return false;
    }
    listing_ = std::move(*listing);
    ++listingCount_;
    // The whole name stays: file names here are longer than the old 8.3 ones.
    fileSpec_ = path.substr(start);
    // Callers pass filePath_ itself as path, so this assignment may change path too; everything
    // needed from it must be read before.
    filePath_ = fileSpec_;
    return true;
}

void TFileChoice::SelectFile(int index) {
    if (index >= 0 && index < static_cast<int>(listing_.files.size())) {
        filePath_ = listing_.files[static_cast<std::size_t>(index)];
    }
}

void TFileChoice::SelectDirectory(int index) {
    if (index >= 0 && index < static_cast<int>(listing_.directories.size())) {
        // Appending fileSpec_, the name from the last listing, instead of filePath_ keeps
        // directories from piling up when one after another is selected.
        filePath_ = listing_.directories[static_cast<std::size_t>(index)].path + fileSpec_;
    }
}

bool TFileChoice::EnterDirectory(int index, TMessageBox& box) {
    SelectDirectory(index);
    if (!UpdateLists(filePath_)) {
        box.Beep();
        return false;
    }
    return true;
}

void TFileChoice::ChooseType(int index, std::string_view boxText) {
    if (index < 0 || index >= static_cast<int>(types_.size())) {
        return;
    }
    // The name box is the file path the user sees, typed or chosen.
    filePath_ = SlashPath(boxText);
    pattern_ = Lower(types_[static_cast<std::size_t>(index)]);
    defaultExtension_ = PathExtension(pattern_);
    if (defaultExtension_ == Lower(PathExtension(filePath_))) {
        return;
    }
    // With "*.bmp" chosen, "*.geo" becomes "*.bmp", while a plain name only changes its extension.
    filePath_ = HasWildcards(filePath_) ? pattern_ : ReplaceExtension(filePath_, defaultExtension_);
    UpdateLists(filePath_);
}

bool TFileChoice::Okay(std::string_view boxText, bool focusInDirectories, TMessageBox& box) {
    std::string path = SlashPath(boxText);
    // A typed directory alone lists it instead of naming a file without a name.
    if (!path.empty() && path.back() == '/') {
        path += pattern_;
    }
    if (PathExtension(path).empty()) {
        path += defaultExtension_;
    }
    path = FullPath(path);
    const bool extensionFits = Lower(PathExtension(path)) == Lower(PathExtension(pattern_));
    if (!HasWildcards(path) && extensionFits && !focusInDirectories) {
        // This must precede the existence test: otherwise "HAUS.GEO" would miss an existing
        // "haus.geo" and no question would be asked.
        path = OnDiskCase(path);
        std::error_code ec;
        if (confirmOverwrite_ && fs::exists(path, ec) &&
            box.Show(overwriteText, LoadText(cautionCaption), MB_YESNO | MB_ICONINFORMATION) !=
                IDYES) {
            return false;
        }
        result_ = path;
        return true;
    }
    if (!extensionFits) {
        box.Show(wrongExtensionText, wrongExtensionCaption, MB_OK | MB_ICONSTOP);
    }
    // This also runs after the extension message, so a typed directory is entered even when the
    // name does not fit.
    if (!UpdateLists(path)) {
        box.Beep();
    }
    return false;
}
