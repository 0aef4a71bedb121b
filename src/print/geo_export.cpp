/*
 * Converts a drawing file to a picture without a window. ExportGeoFile sends web pages their own
 * way and otherwise makes sure an application object exists; Export then checks the extension,
 * loads the document and lets WriteDrawing choose the writer. PNG and BMP come from the pixels of
 * WindowImage, while SVG, PDF and TikZ have writers that take the drawing itself. Messages go to
 * the error stream, and the result is an exit code.
 */
#include "print/geo_export.h"

#include <sys/stat.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>

#include "files/bmp_file.h"
#include "files/geo_document.h"
#include "files/web_page_file.h"
#include "files/windowless_load.h"
#include "model/drawing_output.h"
#include "model/geo_object.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_image_dc.h"
#include "platform/strings.h"
#include "print/drawing_export.h"
#include "print/drawing_picture.h"
#include "print/tikz_export.h"
#include "settings/display_settings.h"
#include "settings/path_names.h"

namespace {

enum : int {
    writeErrorText = 457,
    writeErrorCaption = 449,
    unknownFormatText = 1603,
};

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Closing before the test makes a failed final flush count. An empty text is a failure too, which
// is how an empty result of DrawingSvg becomes a write error.
bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return !text.empty() && out.good();
}

// A page of the drawing's true size, one device unit per window pixel.
bool WritePdf(TDrawing& drawing, const std::string& path) {
    const TModelContext& ctx = drawing.Context();
    const TExportRect rect{0, 0, ctx.area.w, ctx.area.h};
    const TSize size = PictureExtent(rect, ctx.pixelsPerCm);
    QPdfWriter writer(QString::fromStdString(path));
    writer.setPageSize(QPageSize(QSizeF(size.cx / 100.0, size.cy / 100.0), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Pixels per centimetre times 2.54 gives dots per inch, rounded because the writer takes whole
    // numbers: 40 per cm is 101.6 and becomes 102.
    writer.setResolution(static_cast<int>(std::lround(ctx.pixelsPerCm * 2.54)));
    TQtDC dc(&writer);
    if (!dc.Valid()) {
        return false;
    }
    DrawPicture(drawing, dc, ctx.ClientRect());
    // The output must be ended before the file is looked for.
    return dc.End() && IsFile(path);
}

// Expects an extension that Export has already accepted; whatever matches none of the tests below
// is written as PNG.
bool WriteDrawing(TDrawing& drawing, const std::string& ext, const std::string& path,
                  const TExportOptions& options) {
    if (ext == "tex") {
        return WriteTikzFile(path, drawing, options.tikzFragment);
    }
    if (ext == "svg") {
        const TModelContext& ctx = drawing.Context();
        return WriteText(path, DrawingSvg(drawing, {0, 0, ctx.area.w, ctx.area.h}));
    }
    if (ext == "pdf") {
        return WritePdf(drawing, path);
    }
    const QImage image = WindowImage(drawing);
    if (ext == "bmp") {
        return WriteBmpFile(path, BitmapFromImage(image, image.rect()));
    }
    return image.save(QString::fromStdString(path), "PNG");
}

int Export(const std::string& geoPath, const std::string& outPath, std::ostream& err,
           const TExportOptions& options) {
    TStreamBox box(err);
    const std::string ext = LowerExtension(outPath);
    // Tested before loading, so an unknown format is reported without reading the drawing or
    // touching the output path.
    if (ext != "png" && ext != "bmp" && ext != "svg" && ext != "pdf" && ext != "tex") {
        err << FillFormat(LoadText(unknownFormatText), {outPath}) << '\n';
        return 1;
    }
    TDisplaySettings settings;
    TGeoDocument document(settings);
    if (!LoadWithoutWindow(geoPath, document, box, {options.width, options.height})) {
        return 1;
    }
    if (!WriteDrawing(document.Drawing(), ext, outPath, options)) {
        MessageByNumber(box, writeErrorText, writeErrorCaption, MB_OK | MB_ICONSTOP);
        return 1;
    }
    return 0;
}

}  // namespace

QImage WindowImage(TDrawing& drawing) {
    TModelContext& ctx = drawing.Context();
    TQtImageDC dc(ctx.area.w, ctx.area.h, ctx.pixelsPerCm * 2.54);
    ctx.ApplyDisplayMode(dc);
    {
        const TPictureTextOutput text(drawing, dc);
        DrawAll(drawing, dc);
    }
    // The copy owns its pixels, so the image stays valid when dc is destroyed on return.
    return dc.Image().copy();
}

int ExportGeoFile(const std::string& geoPath, const std::string& outPath, std::ostream& err,
                  const TExportOptions& options) {
    if (IsWebPagePath(outPath)) {
        return ExportWebPage(geoPath, outPath, err, {options.width, options.height});
    }
    // Qt allows only one application object, so an existing one is used as it is, with its
    // platform and message handler unchanged.
    if (QCoreApplication::instance()) {
        return Export(geoPath, outPath, err, options);
    }
    // No window is ever shown, so no display is needed; the error stream carries the
    // program's own messages only.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must be set before the application object is built, since Qt picks its platform then. A
        // platform already chosen in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Qt keeps references to argc and argv, so they are declared before app and outlive it.
    int argc = 1;
    char name[] = "orthex";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    return Export(geoPath, outPath, err, options);
}
