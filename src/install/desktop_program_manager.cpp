/*
 * Turns program manager commands into files of the desktop's menu. Execute parses a command and
 * passes it on, and current_ carries the group chosen by one command to the next, so a group has
 * to be created or shown before items can be added. The group's id ties the files together: it
 * names the directory entry and the menu file, and the category X-id written into an item is the
 * one that this menu includes. Groups are read from disk anew for each lookup, so only current_ is
 * remembered between commands.
 */
#include "install/desktop_program_manager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "install/progman_command.h"
#include "platform/markup_text.h"
#include "platform/replacing_file.h"

namespace fs = std::filesystem;

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal would read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Execute refuses arguments with such bytes: a line break in a name would begin a new line, and so
// a new key, in the entry file. The cast keeps UTF-8 bytes above 127 from counting as negative and
// thus as controls.
bool HasControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// A file-name part that keeps letters and digits and writes every other byte as _XX, so that
// different names never share a file.
std::string Slug(std::string_view name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // The test against 128 keeps the result free of the locale's letters. The underscore is no
        // letter or digit either and becomes _5F, so an escape cannot be confused with plain text:
        // "A b" gives "A_20b", while "A_20b" gives "A_5F20b".
        if (std::isalnum(u) && u < 128) {
            s += c;
        } else {
            s += '_';
            s += hex[u >> 4];
            s += hex[u & 15];
        }
    }
    return s;
}

// A string value of a desktop entry.
std::string EntryValue(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Quotes one argument for an Exec key. A percent sign is doubled because a single one starts a
// field code there. This is only the first of two layers: AddItem passes the result through
// EntryValue, so a$b becomes "a\$b" here and "a\\$b" in the file.
std::string QuoteArgument(std::string_view arg) {
    std::string out = "\"";
    for (const char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            out += '\\';
        }
        if (c == '%') {
            out += '%';
        }
        out += c;
    }
    return out + "\"";
}

bool WriteFile(const fs::path& path, const std::string& content) {
    std::error_code ec;
    // The error is not looked at here; without the folder, the file cannot be created in the steps
    // that follow.
    fs::create_directories(path.parent_path(), ec);
    TReplacingFile replacement(path.string());
    if (!replacement.Created()) {
        return false;
    }
    {
        std::ofstream out(replacement.TempPath(), std::ios::binary | std::ios::trunc);
        out << content;
        // Closing writes out what is still buffered, so testing the stream afterwards also catches
        // a disk that fills up at the last moment. It must precede Commit, which would otherwise
        // put an incomplete file in place.
        out.close();
        if (!out) {
            return false;
        }
    }
    if (!replacement.Commit()) {
        return false;
    }
    return true;
}

// The shown name of a menu folder entry, the German one where it has one; none for an entry
// that is hidden or not a folder.
std::optional<std::string> DirectoryName(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::string name;
    std::string german;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with('[')) {
            // Keys count only inside this section; a Name in another section of the same file must
            // not replace the group's name.
            inEntry = line == "[Desktop Entry]";
        } else if (!inEntry) {
            continue;
        } else if (line.starts_with("Name=")) {
            name = line.substr(5);
        } else if (line.starts_with("Name[de]=")) {
            german = line.substr(9);
        } else if (line == "NoDisplay=true" || line == "Hidden=true") {
            return std::nullopt;
        }
    }
    // An unreadable file yields no lines and ends here with both names empty, so it is left out
    // like an entry without a name.
    const std::string& shown = german.empty() ? name : german;
    if (shown.empty()) {
        return std::nullopt;
    }
    return shown;
}

// A program's own icon lies beside it under its name; documents get the generic one.
std::string ItemIcon(const fs::path& file, bool isProgram) {
    if (!isProgram) {
        return "text-x-generic";
    }
    std::error_code ec;
    for (const char* extension : {".svg", ".png"}) {
        fs::path icon = file;
        icon.replace_extension(extension);
        // A relative path is not tried, as the desktop would not resolve it from this process's
        // working directory. For /opt/a/prog the candidates are /opt/a/prog.svg and then
        // /opt/a/prog.png.
        if (file.is_absolute() && fs::is_regular_file(icon, ec)) {
            return icon.string();
        }
    }
    return "applications-science";
}

}  // namespace

TDesktopProgramManager::TDesktopProgramManager(std::string dataHome, std::string configHome,
                                               std::vector<std::string> systemDataDirs)
    : dataHome_(std::move(dataHome)),
      configHome_(std::move(configHome)),
      systemDataDirs_(std::move(systemDataDirs)) {}

bool TDesktopProgramManager::Available() const {
    std::error_code ec;
    return !dataHome_.empty() && fs::is_directory(fs::path(dataHome_) / "applications", ec);
}

std::vector<TDesktopProgramManager::TGroup> TDesktopProgramManager::ReadGroups() const {
    std::vector<TGroup> groups;
    if (!Available()) {
        return groups;
    }
    // The user's folder first: an entry there hides the system's entry of the same file name.
    std::vector<std::string> folders{dataHome_};
    folders.insert(folders.end(), systemDataDirs_.begin(), systemDataDirs_.end());
    for (const std::string& folder : folders) {
        std::vector<TGroup> found;
        std::error_code ec;
        for (fs::directory_iterator it(fs::path(folder) / "desktop-directories", ec), end;
             !ec && it != end; it.increment(ec)) {
            const std::string id = it->path().stem().string();
            // Looks only at groups from earlier folders, since found joins groups after its folder
            // has been read.
            const bool known = std::any_of(groups.begin(), groups.end(),
                                           [&](const TGroup& g) { return g.id == id; });
            if (it->path().extension() != ".directory" || known) {
                continue;
            }
            if (const std::optional<std::string> name = DirectoryName(it->path())) {
                found.push_back({id, *name});
            }
        }
        // A directory is listed in no particular order. Sorting folder by folder gives a stable
        // list and keeps the user's groups ahead of the system's.
        std::sort(found.begin(), found.end(),
                  [](const TGroup& a, const TGroup& b) { return a.id < b.id; });
        groups.insert(groups.end(), found.begin(), found.end());
    }
    return groups;
}

std::vector<std::string> TDesktopProgramManager::Groups() const {
    std::vector<std::string> names;
    for (const TGroup& g : ReadGroups()) {
        names.push_back(g.name);
    }
    return names;
}

std::optional<TDesktopProgramManager::TGroup> TDesktopProgramManager::FindGroup(
    const std::string& name) const {
    // The first match wins, so of two groups whose names differ only in case, or not at all, the
    // user's is taken before a system one.
    for (const TGroup& g : ReadGroups()) {
        if (SameNoCase(g.name, name)) {
            return g;
        }
    }
    return std::nullopt;
}

bool TDesktopProgramManager::Execute(const std::string& command) {
    const std::optional<TProgmanCommand> c = ParseProgmanCommand(command);
    if (!c || !Available() || c->args.empty() ||
        std::any_of(c->args.begin(), c->args.end(), HasControl)) {
        return false;
    }
    if (c->name == "CreateGroup") {
        return CreateGroup(c->args[0]);
    }
    if (c->name == "ShowGroup") {
        // An unknown name empties current_, so that a following AddItem fails instead of landing
        // in the group shown before.
        current_ = FindGroup(c->args[0]);
        return current_ && EnsureMenu(*current_);
    }
    if (c->name == "AddItem") {
        return current_ && c->args.size() >= 2 && AddItem(c->args[0], c->args[1]);
    }
    return false;
}

bool TDesktopProgramManager::CreateGroup(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    // An existing group is only made the current one.
    current_ = FindGroup(name);
    if (current_) {
        return EnsureMenu(*current_);
    }
    // The id serves as file name and category, hence the slug: the group "Geo 2" gets the id
    // orthex-Geo_202, while the readable name goes into the entry.
    const TGroup group{"orthex-" + Slug(name), name};
    const fs::path entry = fs::path(dataHome_) / "desktop-directories" / (group.id + ".directory");
    if (!WriteFile(entry, "[Desktop Entry]\nType=Directory\nName=" + EntryValue(name) + "\n") ||
        !EnsureMenu(group)) {
        return false;
    }
    // Set only once both files exist. The lookup above has already emptied current_, so after a
    // failure there is no current group.
    current_ = group;
    return true;
}

bool TDesktopProgramManager::EnsureMenu(const TGroup& group) const {
    std::error_code ec;
    const fs::path menu =
        fs::path(configHome_) / "menus" / "applications-merged" / (group.id + ".menu");
    // An existing menu file is left as it is, which makes the call cheap to repeat. ShowGroup
    // needs it too, because a group found in a system folder may have no menu file of this kind
    // yet.
    if (fs::exists(menu, ec)) {
        return true;
    }
    return !configHome_.empty() &&
           WriteFile(menu, "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
                               MarkupText(group.name) + "</Name>\n    <Directory>" + group.id +
                               ".directory</Directory>\n    <Include>\n      <Category>X-" +
                               group.id + "</Category>\n    </Include>\n  </Menu>\n</Menu>\n");
}

std::optional<std::string> TDesktopProgramManager::ExecLine(const std::string& commandLine) {
    if (commandLine.empty() || HasControl(commandLine)) {
        return std::nullopt;
    }
    std::error_code ec;
    const std::size_t blank = commandLine.find(' ');
    // A whole line that names a file is tested before splitting, so a program path containing
    // blanks stays one argument. Otherwise the first blank divides: /opt/prog /home/a b.geo
    // becomes "/opt/prog" "/home/a b.geo".
    if (blank == std::string::npos || fs::is_regular_file(commandLine, ec)) {
        return QuoteArgument(commandLine);
    }
    return QuoteArgument(commandLine.substr(0, blank)) + " " +
           QuoteArgument(commandLine.substr(blank + 1));
}

// Needs a current group, which Execute checks before calling, because current_ is dereferenced
// below.
bool TDesktopProgramManager::AddItem(const std::string& commandLine,
                                     const std::string& title) const {
    const std::optional<std::string> exec = ExecLine(commandLine);
    if (!exec || title.empty()) {
        return false;
    }
    // The item starts in the folder of the file it opens.
    const std::size_t blank = commandLine.find(' ');
    std::error_code ec;
    // The same test as in ExecLine; the two must stay in step, or folder and icon would belong to
    // another file than the one the Exec line names.
    const bool isProgram = blank == std::string::npos || fs::is_regular_file(commandLine, ec);
    const std::string file = isProgram ? commandLine : commandLine.substr(blank + 1);
    const std::string folder = fs::path(file).parent_path().string();
    std::string content = "[Desktop Entry]\nType=Application\nName=" + EntryValue(title) +
                          "\nExec=" + EntryValue(*exec) + "\n";
    if (fs::path(folder).is_absolute()) {
        content += "Path=" + EntryValue(folder) + "\n";
    }
    content += "Icon=" + EntryValue(ItemIcon(file, isProgram)) + "\n";
    // Also in the education menu that common desktops build from the categories.
    content += "Categories=Education;Math;X-" + current_->id + ";\n";
    // The file name comes from the title, so adding the same title to a group again replaces the
    // earlier item.
    return WriteFile(
        fs::path(dataHome_) / "applications" / current_->id / (Slug(title) + ".desktop"), content);
}
