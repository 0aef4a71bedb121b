/*
 * Converts line breaks between CR LF and plain LF in both directions.
 */
#include "construct/dialog_rules_lines.h"

#include "platform/cp1252.h"

std::string LinesFromCrLf(std::string_view buffer) {
    std::string text;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR is kept.
        if (buffer[i] == '\r' && i + 1 < buffer.size() && buffer[i + 1] == '\n') {
            continue;
        }
        text += buffer[i];
    }
    return text;
}

std::string LinesToCrLf(std::string_view boxText, std::size_t capacity) {
    std::string text;
    for (const char c : boxText) {
        if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    // Cutting after the expansion makes the added CRs count: "a\nb" with capacity 2 becomes "a\r",
    // then "a".
    text = Utf8Left(text, capacity);
    // A cut between CR and LF would leave half a line break.
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    return text;
}
