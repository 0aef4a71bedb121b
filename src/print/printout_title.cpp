/*
 * Derives the job title and the proposed PDF path from the drawing's file name. Both find the base
 * name with BaseStart; the title is then put in upper case and shortened, while the path keeps its
 * folder and spelling.
 */
#include "print/printout_title.h"

#include "platform/cp1252.h"
#include "platform/strings.h"

namespace {

enum : int { unnamedText = 460 };

constexpr std::size_t kTitleCapacity = 127;

// Accepts both kinds of slash. A path that ends in one gives its length, which makes the base name
// empty.
std::size_t BaseStart(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

// Upper case of the letters that CP1252 has in both cases (à–þ except ÷, and š, œ, ž).
std::string UpperCase(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            auto next = static_cast<unsigned char>(text[++i]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
                next = static_cast<unsigned char>(next - 0x20);
            }
            out += static_cast<char>(c);
            out += static_cast<char>(next);
        } else if (c == 0xC5 && i + 1 < text.size()) {
            auto next = static_cast<unsigned char>(text[++i]);
            if (next == 0xA1 || next == 0x93 || next == 0xBE) {
                next = static_cast<unsigned char>(next - 1);
            }
            out += static_cast<char>(c);
            out += static_cast<char>(next);
        } else {
            // Other bytes pass unchanged, also a lead byte at the very end of the text.
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::string PrintoutTitle(const std::string& geoFileName, bool untitled) {
    if (untitled) {
        return LoadText(unnamedText) + ".GEO";
    }
    // "C:\geo\kreis.geo" gives "KREIS.GEO".
    return Utf8Left(UpperCase(geoFileName.substr(BaseStart(geoFileName))), kTitleCapacity);
}

std::string PdfPathFor(const std::string& geoFileName) {
    const std::size_t base = BaseStart(geoFileName);
    // The search starts at the base name, so "d.1/kreis.geo" becomes "d.1/kreis.pdf". Without a
    // dot, npos makes substr keep the whole name.
    const std::size_t dot = geoFileName.find('.', base);
    return geoFileName.substr(0, dot) + ".pdf";
}
