/*
 * Builds one self-contained HTML page that shows a drawing. ExportWebPage loads the GEO file
 * without a window, takes its image as a save would write it and passes that to WriteWebPage.
 * There the template, the script module and two fonts are read from the web directory, the binary
 * parts are turned into Base64, and FillTemplate puts everything into the places named in the
 * template. Errors are reported through the message box, which for ExportWebPage writes to the
 * given stream.
 */
#include "files/web_page_file.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "files/geo_document.h"
#include "files/save_image.h"
#include "files/windowless_load.h"
#include "model/geo_object.h"
#include "platform/markup_text.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "settings/display_settings.h"
#include "settings/path_names.h"

namespace {

enum : int {
    writeErrorText = 457,
    writeErrorCaption = 449,
    notShownText = 1709,
    bundleMissingText = 1710,
};

// The texts of the page, by their template names.
constexpr std::pair<const char*, int> kPageTexts[] = {
    {"TEXT_LOADING", 1700},   {"TEXT_NO_SCRIPT", 1701},   {"TEXT_FIRST", 1702},
    {"TEXT_BACK", 1703},      {"TEXT_FORWARD", 1704},     {"TEXT_LAST", 1705},
    {"TEXT_END", 1706},       {"TEXT_DESCRIPTION", 1707}, {"TEXT_REPLAY", 1708},
    {"TEXT_NOT_SHOWN", 1709},
};

bool ReadWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file also counts as read here; WriteWebPage turns it down itself.
    return !in.bad();
}

// A text inside a JavaScript string literal of the page, within an HTML script.
std::string ScriptText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '<') {
            // Without this a "</script>" in the text would end the script element, as HTML looks
            // for it even inside a string literal.
            out += "\\x3c";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string ProgramWebDir() {
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        return "web";
    }
    std::string program(path, static_cast<std::size_t>(n));
    // Keeps everything up to the last slash: "/a/b/prog" gives "/a/b/web".
    return program.substr(0, program.rfind('/') + 1) + "web";
}

std::string Base64(const std::uint8_t* data, std::size_t size) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Every started group of three bytes takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        const std::uint32_t b0 = data[i];
        const std::uint32_t b1 = i + 1 < size ? data[i + 1] : 0;
        const std::uint32_t b2 = i + 2 < size ? data[i + 2] : 0;
        // Three bytes form 24 bits, cut into four digits of six bits. The single byte 0x4D gives
        // 0x4D0000, so the digits are 19 and 16, "T" and "Q", and two "=" fill the group: "TQ==".
        const std::uint32_t word = (b0 << 16) | (b1 << 8) | b2;
        out += digits[(word >> 18) & 63];
        out += digits[(word >> 12) & 63];
        out += i + 1 < size ? digits[(word >> 6) & 63] : '=';
        out += i + 2 < size ? digits[word & 63] : '=';
    }
    return out;
}

std::string FillTemplate(const std::string& page,
                         const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out;
    std::size_t at = 0;
    while (true) {
        // A name stands between two @ signs. In "a@b@TITLE@" the name "b" is unknown, so "a@" is
        // copied and the search goes on at "b"; the second @ then opens TITLE, which is replaced.
        const std::size_t open = page.find('@', at);
        const std::size_t close = open == std::string::npos ? open : page.find('@', open + 1);
        if (close == std::string::npos) {
            out.append(page, at, std::string::npos);
            return out;
        }
        const std::string name = page.substr(open + 1, close - open - 1);
        const std::string* value = nullptr;
        for (const auto& [key, text] : values) {
            if (key == name) {
                value = &text;
            }
        }
        if (value == nullptr) {
            // Not a name of the template: the first @ stays, the second may open one.
            out.append(page, at, open + 1 - at);
            at = open + 1;
            continue;
        }
        // The value goes straight to the output and the search continues behind the closing @, so
        // an @ inside an inserted script or text is never taken for a name.
        out.append(page, at, open - at);
        out += *value;
        at = close + 1;
    }
}

bool WriteWebPage(const std::vector<std::uint8_t>& geo, const std::string& name,
                  const std::string& outPath, const std::string& webDir, TMessageBox& box,
                  TDrawingArea area) {
    // The order matters: the contents are used by index below, 0 as the template, 1 as the module,
    // 2 and 3 as the fonts.
    const char* pieces[] = {"page.html", "orthex_web.js", "LiberationSans-Regular.woff2",
                            "LiberationSans-Bold.woff2"};
    std::string contents[4];
    for (int i = 0; i < 4; ++i) {
        const std::string path = webDir + "/" + pieces[i];
        // All pieces are read before the output is opened, so a missing or empty one leaves an
        // existing page at outPath as it was.
        if (!ReadWhole(path, contents[i]) || contents[i].empty()) {
            box.Show(FillFormat(LoadText(bundleMissingText), {path}), LoadText(writeErrorCaption),
                     MB_OK | MB_ICONSTOP);
            return false;
        }
    }
    const auto bytes = [](const std::string& s) {
        return Base64(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    std::vector<std::pair<std::string, std::string>> values = {
        {"TITLE", MarkupText(name)},
        {"GEO_NAME", MarkupText(name)},
        {"GEO_BASE64", Base64(geo.data(), geo.size())},
        {"MODULE", contents[1]},
        {"FONT_REGULAR", bytes(contents[2])},
        {"FONT_BOLD", bytes(contents[3])},
        {"WIDTH", std::to_string(area.w)},
        {"HEIGHT", std::to_string(area.h)},
    };
    for (const auto& [key, number] : kPageTexts) {
        const std::string text = LoadText(number);
        // The not-shown text goes into a script's string.
        values.emplace_back(key, number == notShownText ? ScriptText(text) : MarkupText(text));
    }
    const std::string page = FillTemplate(contents[0], values);
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << page;
    // Closed before the check, because buffered bytes may reach the disk only now and a full disk
    // would show up here.
    out.close();
    if (!out.good()) {
        MessageByNumber(box, writeErrorText, writeErrorCaption, MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

bool IsWebPagePath(const std::string& path) {
    const std::string ext = LowerExtension(path);
    return ext == "html" || ext == "htm";
}

int ExportWebPage(const std::string& geoPath, const std::string& outPath, std::ostream& err,
                  TDrawingArea area) {
    TStreamBox box(err);
    TDisplaySettings settings;
    TGeoDocument document(settings);
    if (!LoadWithoutWindow(geoPath, document, box, area)) {
        return 1;
    }
    // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string name = geoPath.substr(geoPath.rfind('/') + 1);
    // The page carries the drawing as loaded and upgraded, not the bytes of the file at geoPath.
    // The result is an exit status: 0 when the page was written, 1 otherwise.
    return WriteWebPage(SaveImage(document), name, outPath, ProgramWebDir(), box, area) ? 0 : 1;
}
