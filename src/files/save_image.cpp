/*
 * Turns a document into the bytes of a GEO file. SaveImage tidies the document and writes it
 * directly when no object is withdrawn; otherwise it goes through a copy that is written, read
 * back and trimmed, so the user keeps the undo history.
 */
#include "files/save_image.h"

#include <memory>
#include <utility>

#include "files/geo_document.h"
#include "files/geo_format.h"
#include "files/style_compaction.h"
#include "model/drawing.h"
#include "model/drawing_terms.h"
#include "platform/image_stream.h"
#include "platform/stream.h"

void TidyForSave(TGeoDocument& document) {
    CompactStyles(document.Drawing(), document.Styles());
    const TDrawingTerms terms(document.Drawing());
    for (const auto& term : document.watched) {
        if (term) {
            term->Regenerate(terms);
        }
    }
}

namespace {

// The drawing without its undo history, built from a full image of the document.
std::vector<std::uint8_t> ImageWithoutHistory(TGeoDocument& document,
                                              std::vector<std::uint8_t> buffer) {
    RegisterGeoStreamTypes();
    std::vector<std::uint8_t> first;
    first.reserve(buffer.capacity());
    TImageStream written(std::move(first));
    WriteGeoFile(written, document);
    TMemoryStream full(written.Take());
    // Takes off the header, because ReadGeoCollections begins at the pen table.
    full.ReadText();
    TGeoDocument copy(document.Context().Settings());
    copy.Context().area = document.Context().area;
    copy.Context().pixelsPerCm = document.Context().pixelsPerCm;
    std::unique_ptr<TStyleTables> styles;
    std::unique_ptr<TDrawing> drawing;
    if (!ReadGeoCollections(full, copy.Context(), styles, drawing)) {
        // Cannot happen for what was just written; a drawing that cannot be copied counts as
        // changed rather than unchanged.
        return full.Take();
    }
    copy.Install(std::move(styles), std::move(drawing));
    // Set before the discard, because the objects behind activeEnd are the withdrawn ones.
    copy.Drawing().activeEnd = document.Drawing().activeEnd;
    copy.Drawing().DiscardWithdrawn();
    for (int i = 0; i < 2; ++i) {
        copy.watched[i] = document.watched[i] ? document.watched[i]->Copy() : nullptr;
    }
    // Tidied again: pens and brushes that only withdrawn objects used survived the first pass and
    // are free now.
    TidyForSave(copy);
    TImageStream s(std::move(buffer));
    WriteGeoFile(s, copy);
    return s.Take();
}

}  // namespace

std::vector<std::uint8_t> SaveImage(TGeoDocument& document, std::vector<std::uint8_t> buffer) {
    TidyForSave(document);
    // activeEnd is the index of the last active object: with 10 objects and activeEnd 6, 6 < 9
    // holds and objects 7 to 9 must not be written.
    if (document.Drawing().activeEnd < document.Drawing().Count() - 1) {
        return ImageWithoutHistory(document, std::move(buffer));
    }
    TImageStream s(std::move(buffer));
    WriteGeoFile(s, document);
    return s.Take();
}
