/*
 * Writes a whole GEO file and reads back its middle part. WriteGeoFile puts all items into the
 * stream one after another, while ReadGeoCollections starts behind the header text, which its
 * caller has to take off first, and stops in front of the scale.
 */
#include "files/geo_format.h"

#include "files/geo_document.h"
#include "model/drawing.h"
#include "model/model_stream_types.h"
#include "styles/streamtypes.h"
#include "styles/styletables.h"
#include "terms/term.h"

bool IsReadableGeoHeader(const std::string& header) {
    // The order is that of characters, so "ORTHEX 1.25" lies in the range, while "ORTHEX 1.40" is
    // longer than the upper bound and falls outside.
    return header >= std::string("ORTHEX 1.0") && header <= std::string(geoHeader);
}

void RegisterGeoStreamTypes() {
    RegisterStyleStreamTypes();
    RegisterTermStreamTypes();
    RegisterModelStreamTypes();
}

void WriteGeoFile(TStream& s, const TGeoDocument& document) {
    s.WriteText(std::string(geoHeader));
    Put(s, &document.Styles().pens);
    Put(s, &document.Styles().brushes);
    Put(s, &document.Drawing());
    s.WriteReal(document.Context().pixelsPerCm);
    Put(s, document.watched[0].get());
    Put(s, document.watched[1].get());
}

namespace {

// A table in Put form; an absent table cannot stand in for one.
template <class TTable>
bool ReadTable(TStream& s, TTable& into) {
    std::unique_ptr<TTable> table = GetAs<TTable>(s);
    if (!table) {
        s.SetError(stReadError);
        return false;
    }
    into = std::move(*table);
    return true;
}

}  // namespace

bool ReadGeoCollections(TStream& s, TModelContext& context, std::unique_ptr<TStyleTables>& styles,
                        std::unique_ptr<TDrawing>& drawing) {
    auto newStyles = std::make_unique<TStyleTables>();
    if (!ReadTable(s, newStyles->pens) || !ReadTable(s, newStyles->brushes)) {
        return false;
    }
    auto newDrawing = std::make_unique<TDrawing>(context);
    // The type number is taken off by hand, because Load fills a drawing that already exists and
    // is bound to the caller's context.
    if (s.ReadInt16() != stDrawing) {
        s.SetError(stGetError);
        return false;
    }
    if (!newDrawing->Load(s)) {
        return false;
    }
    // The upgrade adds a missing coordinate system, whose five objects need new numbers.
    if (!newDrawing->HasCoordinateSystem() && !newDrawing->CanTakeNumbers(5)) {
        s.SetError(stReadError);
        return false;
    }
    // Handed over only after the last check, so a failure leaves the caller's pointers untouched.
    styles = std::move(newStyles);
    drawing = std::move(newDrawing);
    return true;
}
