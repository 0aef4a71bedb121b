/*
 * Saves the document under its geoFileName. The image is complete in memory before the replacement
 * file is created, and the document's state changes only after the commit.
 */
#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/save_image.h"
#include "platform/messagebox.h"
#include "platform/replacing_file.h"
#include "platform/stream.h"
#include "platform/strings.h"

bool SaveDrawing(TGeoDocument& document, TMessageBox& box) {
    document.Drawing().DiscardWithdrawn();
    std::vector<std::uint8_t> image = SaveImage(document);
    TReplacingFile file(document.geoFileName);
    bool ok = file.Created();
    if (ok) {
        TFileStream s(file.TempPath(), TFileStream::Mode::Create, 1024);
        s.WriteBytes(image.data(), image.size());
        ok = s.Close();
    }
    // Commit is tried only after a successful write and close; on failure the old unchanged state
    // stays.
    if (!ok || !file.Commit()) {
        MessageByNumber(box, 457, 449, MB_OK | MB_ICONSTOP);
        return false;
    }
    document.MarkUnchanged(std::move(image));
    document.untitled = false;
    return true;
}
