#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "files/style_compaction.h"
#include "model/drawing_terms.h"
#include "platform/messagebox.h"
#include "platform/replacing_file.h"
#include "platform/stream.h"
#include "platform/strings.h"

bool SaveDrawing(TGeoDocument& document, TMessageBox& box) {
    document.Drawing().DiscardWithdrawn();
    CompactStyles(document.Drawing(), document.Styles());
    // The texts follow the names of the objects they measure.
    const TDrawingTerms terms(document.Drawing());
    for (const auto& term : document.watched) {
        if (term) {
            term->Regenerate(terms);
        }
    }
    TReplacingFile file(document.geoFileName);
    bool ok = file.Created();
    if (ok) {
        TFileStream s(file.TempPath(), TFileStream::Mode::Create, 1024);
        WriteGeoFile(s, document);
        ok = s.Close();
    }
    if (!ok || !file.Commit()) {
        MessageByNumber(box, 457, 449, MB_OK | MB_ICONSTOP);
        return false;
    }
    document.modified = false;
    document.untitled = false;
    return true;
}
