/*
 * Hands a rectangle of the drawing to the outside in two forms: pixels cut from a screen image
 * that the caller supplies, and an SVG recorded by drawing the objects again. The clipboard gets
 * both, the bitmap file only the pixels. Failures end in one message box, shown after the wait
 * cursor is gone.
 */
#include "print/drawing_export.h"

#include <QCursor>
#include <QGuiApplication>

#include "files/bmp_file.h"
#include "model/drawing.h"
#include "model/model_context.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_svg_picture.h"
#include "platform/strings.h"
#include "print/drawing_picture.h"

namespace {

enum : int {
    noMemoryText = 552,
    noMemoryCaption = 553,
    writeErrorText = 457,
    writeErrorCaption = 449,
    clipboardErrorText = 558,
    clipboardErrorCaption = 559,
};

bool Empty(const TExportRect& rect) {
    return rect.w <= 0 || rect.h <= 0;
}

TBitmap BitmapOfRect(const QImage& screen, const TExportRect& rect) {
    if (Empty(rect)) {
        return {};
    }
    return BitmapFromImage(screen, QRect(rect.x, rect.y, rect.w, rect.h));
}

// Qt keeps override cursors on a stack, so each set needs exactly one restore; copying is
// forbidden because a copy would restore twice.
class TWaitCursor {
  public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace

std::string DrawingSvg(TDrawing& drawing, const TExportRect& rect) {
    if (Empty(rect)) {
        return {};
    }
    // The extent is in hundredths of a millimetre, so 2100 becomes a picture 21 mm wide, while the
    // view rectangle stays in window units.
    const TSize size = PictureExtent(rect, drawing.Context().pixelsPerCm);
    TQtSvgPicture picture({rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}, size.cx / 100.0,
                          size.cy / 100.0);
    if (!picture.Valid()) {
        return {};
    }
    DrawPicture(drawing, picture.DC(), TRect{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h});
    return picture.Finish();
}

bool CopyDrawingToClipboard(TDrawing& drawing, const QImage& screen, const TExportRect& rect,
                            TClipboard& clipboard, TMessageBox& box) {
    bool ok = false;
    {
        // The inner block ends the wait cursor before a message box can wait for the user.
        TWaitCursor wait;
        ok = clipboard.SetImageAndPicture(BitmapOfRect(screen, rect), DrawingSvg(drawing, rect));
    }
    if (!ok) {
        MessageByNumber(box, clipboardErrorText, clipboardErrorCaption, MB_OK | MB_ICONSTOP);
    }
    return ok;
}

bool ExportBitmapFile(const std::string& path, const QImage& screen, const TExportRect& rect,
                      TMessageBox& box) {
    // Zero stands for success. The failure is only noted inside the block and shown after it, when
    // the normal cursor is back.
    int text = 0;
    int caption = 0;
    {
        TWaitCursor wait;
        const TBitmap bitmap = BitmapOfRect(screen, rect);
        if (!bitmap.Valid()) {
            text = noMemoryText;
            caption = noMemoryCaption;
        } else if (!WriteBmpFile(path, bitmap)) {
            text = writeErrorText;
            caption = writeErrorCaption;
        }
    }
    if (text != 0) {
        MessageByNumber(box, text, caption, MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}
