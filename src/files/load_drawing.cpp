#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "files/save_image.h"
#include "files/version_upgrade.h"
#include "model/drawing.h"
#include "model/geometry.h"
#include "model/origin.h"
#include "platform/messagebox.h"
#include "platform/number_text.h"
#include "platform/stream.h"
#include "platform/strings.h"
#include "settings/display_settings.h"

namespace {

// The scale of the screen the file was saved on; 0 when the file does not tell.
double StoredScale(const TDrawing& drawing, const std::string& header, TStream& s) {
    if (header == "ORTHEX 1.3") {
        const auto* origin =
            drawing.Count() > 0 ? dynamic_cast<const TOrigin*>(drawing.At(0)) : nullptr;
        return origin ? origin->e1x : 0;
    }
    if (header == geoHeader) {
        return s.ReadReal();
    }
    return 0;
}

void Rescale(TGeoDocument& document, double storedScale, TMessageBox& box) {
    // A negative or non-finite scale would mirror or destroy the drawing.
    if (storedScale > Epsilon && std::isfinite(storedScale)) {
        const double k = document.Context().pixelsPerCm / storedScale;
        document.Drawing().RescaleAll(0, 0, k);
        document.fileInfo += LoadText(470) + FixedText(k, 7, 4) + LoadText(471);
    } else {
        MessageByNumber(box, 465, 450, MB_OK | MB_ICONSTOP);
    }
}

// A term that cannot be read leaves both absent: terms of the previous drawing would name
// objects that this one does not have.
void ReadWatchedTerms(TGeoDocument& document, TStream& s) {
    document.watched[0].reset();
    document.watched[1].reset();
    if (!s.Good()) {
        return;
    }
    std::unique_ptr<TTerm> first = GetAs<TTerm>(s);
    std::unique_ptr<TTerm> second = GetAs<TTerm>(s);
    if (s.Good()) {
        document.watched[0] = std::move(first);
        document.watched[1] = std::move(second);
    }
}

// Replaces the drawing by the one of the stream; true when it was replaced.
bool ReadDrawing(TGeoDocument& document, TStream& s, TMessageBox& box) {
    std::string header;
    if (s.Good()) {
        header = s.ReadText().value_or(std::string());
    }
    bool replaced = false;
    // Whether a read failed before the watched terms, which may be missing.
    bool failed = !s.Good();
    if (!failed && IsReadableGeoHeader(header)) {
        std::unique_ptr<TStyleTables> styles;
        std::unique_ptr<TDrawing> drawing;
        if (ReadGeoCollections(s, document.Context(), styles, drawing)) {
            document.Install(std::move(styles), std::move(drawing));
            replaced = true;
            document.fileInfo = LoadText(468) + header + LoadText(469);
            UpgradeDrawing(document.Drawing(), header);
            if (header >= "ORTHEX 1.3") {
                Rescale(document, StoredScale(document.Drawing(), header, s), box);
            }
            ReadWatchedTerms(document, s);
            document.untitled = false;
            if (!document.Drawing().CheckRelations()) {
                MessageByNumber(box, 593, 528, MB_OK | MB_ICONSTOP);
            }
        } else {
            failed = true;
        }
    } else if (!failed) {
        box.Show(LoadText(464) + header + " .", LoadText(450), MB_OK | MB_ICONHAND);
    }
    if (failed) {
        MessageByNumber(box, 458, 450, MB_OK | MB_ICONSTOP);
    }
    return replaced;
}

class TQuietBox : public TMessageBox {
  public:
    int Show(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void Beep() override {}
};

// What a save right after a load of `bytes` would write: the same read again, into a copy
// with the context the load had, as the upgrade, the rescale and the repair of the relations
// depend on nothing else.
TGeoDocument::TImageMaker ImageAsLoaded(std::vector<std::uint8_t> bytes,
                                        const TModelContext& context) {
    return [bytes = std::move(bytes), settings = context.Settings(), area = context.area,
            pixelsPerCm = context.pixelsPerCm, textOutput = context.textOutput]() mutable {
        TGeoDocument copy(settings);
        copy.Context().area = area;
        copy.Context().pixelsPerCm = pixelsPerCm;
        copy.Context().textOutput = textOutput;
        TMemoryStream s(std::move(bytes));
        TQuietBox box;
        ReadDrawing(copy, s, box);
        return SaveImage(copy);
    };
}

}  // namespace

// The image of the unchanged state is made only when the changed flag is first asked for:
// most drawings are never asked about before the next load or save replaces it.
bool LoadDrawing(TGeoDocument& document, TMessageBox& box) {
    // Read in one go, straight into its place: the stream needs no buffer of its own.
    TFileStream file(document.geoFileName, TFileStream::Mode::Read, 1);
    std::vector<std::uint8_t> bytes(file.Remaining());
    file.ReadBytes(bytes.data(), bytes.size());
    TMemoryStream s(std::move(bytes));
    if (!file.Good()) {
        s.SetError(file.Status());
    }
    if (!ReadDrawing(document, s, box)) {
        return false;
    }
    document.MarkUnchangedAsMadeBy(ImageAsLoaded(s.Take(), document.Context()));
    return true;
}

bool LoadDrawingFrom(TGeoDocument& document, TStream& s, TMessageBox& box) {
    if (!ReadDrawing(document, s, box)) {
        return false;
    }
    // After the upgrade and the repair: an older file is not changed by loading it.
    document.MarkUnchanged();
    return true;
}
