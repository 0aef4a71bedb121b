/*
 * Reads the installation script into plain structs. ReadInstallApp takes the single values;
 * ReadInstallTables builds the directory table first, because each file row looks up its target
 * there by symbol. Entries that lead out of the installation directory stay in the tables, and the
 * first of them is reported in escapingEntry for the caller to act on.
 */
#include "install/install_script.h"

#include <cctype>
#include <climits>

#include "install/install_paths.h"
#include "platform/profile.h"

namespace {

constexpr std::size_t kTextLength = 79;
constexpr std::size_t kDirLength = 78;
constexpr std::size_t kKeyBuffer = 4096;
constexpr std::string_view kDefaultKey = "Anything";
// HasDirectorySection takes a value equal to this one as a sign that the entry is absent.
constexpr std::string_view kDefaultValue = "NotValid";

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A whole decimal number; anything else, or one beyond 32 bits, counts as missing.
long ParseDiskNeed(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i++] == '-';
    }
    // An empty text or a sign alone has no digits and counts as missing.
    if (i == text.size()) {
        return -1;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value cannot overflow however long the text is. 2147483648
        // is one too many and gives -1.
        if (value > INT_MAX) {
            return -1;
        }
    }
    return negative ? -long(value) : long(value);
}

// The result has five parts whatever the value holds, so callers may index without a test: "0,
// 1,Title" gives "0", "1", "Title" and two empty ones.
std::vector<std::string> SplitParts(const std::string& value) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 5) {
        std::size_t end = value.find(',', start);
        // The fifth part takes the rest, commas included: "a,b,c,d,e,f" ends with "e,f".
        if (parts.size() == 4 || end == std::string::npos) {
            end = value.size();
        }
        std::size_t first = start;
        // Blanks are dropped in front of a part but kept behind it.
        while (first < end && value[first] == ' ') {
            ++first;
        }
        parts.push_back(value.substr(first, end - first));
        if (end == value.size()) {
            break;
        }
        start = end + 1;
    }
    parts.resize(5);
    return parts;
}

}  // namespace

TInstallApp ReadInstallApp(const std::string& iniPath) {
    TInstallApp app;
    app.productName = GetProfileString(iniPath, "Anwendung", "Name", "Orthex", kTextLength);
    app.proposedPath =
        ToSlashes(GetProfileString(iniPath, "Anwendung", "Pfad", "C:\\Orthex\\", kTextLength));
    app.proposedPath = WithSlash(app.proposedPath);
    app.groupName = GetProfileString(iniPath, "Anwendung", "GruppenName", "", kTextLength);
    // A missing entry falls back to "-1" and so ends up as the negative value that marks a broken
    // script.
    app.diskNeed = ParseDiskNeed(GetProfileString(iniPath, "Anwendung", "PlattenBedarf", "-1"));
    return app;
}

bool HasDirectorySection(const std::string& iniPath) {
    const std::vector<std::string> keys =
        GetProfileKeys(iniPath, "Verzeichnisse", kDefaultKey, kKeyBuffer);
    return !keys.empty() && GetProfileString(iniPath, "Verzeichnisse", keys.front(), kDefaultValue,
                                             kDirLength) != kDefaultValue;
}

TInstallTables ReadInstallTables(const std::string& iniPath, const std::string& installDir,
                                 const std::string& windowsDir) {
    TInstallTables t;
    // The two built-in symbols: "W" for the Windows directory and "0" for the installation
    // directory itself.
    t.dirs.push_back({"W", WithSlash(windowsDir)});
    t.dirs.push_back({"0", installDir});
    for (const std::string& key :
         GetProfileKeys(iniPath, "Verzeichnisse", kDefaultKey, kKeyBuffer)) {
        const std::string raw =
            GetProfileString(iniPath, "Verzeichnisse", key, kDefaultValue, kDirLength);
        const std::string value = ToSlashes(raw);
        // The value is judged before installDir is put in front, since the joined path would be
        // absolute. Later offenders do not replace the first.
        if (!StaysInside(value) && t.escapingEntry.empty()) {
            t.escapingEntry = key + "=" + raw;
        }
        // There is no separator in between, so installDir must end in '/': "/home/u/App/" and
        // "bin" give "/home/u/App/bin/".
        t.dirs.push_back({key, WithSlash(installDir + value)});
    }
    for (const std::string& key : GetProfileKeys(iniPath, "Dateien", kDefaultKey, kKeyBuffer)) {
        const std::vector<std::string> parts =
            SplitParts(GetProfileString(iniPath, "Dateien", key, kDefaultValue, kTextLength));
        TInstallFile f;
        f.key = ToSlashes(key);
        if (!StaysInside(f.key) && t.escapingEntry.empty()) {
            t.escapingEntry = key;
        }
        // The search runs on after a match, so the last row with the symbol counts. Without a
        // match targetDir stays empty.
        for (const TInstallDir& d : t.dirs) {
            if (SameNoCase(d.symbol, parts[0])) {
                f.targetDir = d.path;
            }
        }
        // The first character decides: "2" and "2x" both give 2, an empty or non-numeric part
        // gives 0.
        f.mode = parts[1].empty() || !std::isdigit(static_cast<unsigned char>(parts[1][0]))
                     ? 0
                     : parts[1][0] - '0';
        f.title = parts[2];
        f.opener = parts[3];
        t.files.push_back(f);
    }
    return t;
}
