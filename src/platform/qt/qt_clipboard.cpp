/*
 * Puts text, or an image with its SVG form, on the clipboard of the running Qt application and
 * reads text back; no clipboard means false or an empty string.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/qt_bitmap.h"

bool TQtClipboard::SetText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        return false;
    }
    clipboard->setText(QString::fromStdString(text));
    return true;
}

std::string TQtClipboard::Text() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

bool TQtClipboard::SetImageAndPicture(const TBitmap& bitmap, const std::string& svg) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        return false;
    }
    auto* data = new QMimeData;
    if (bitmap.Valid()) {
        data->setImageData(ImageFromBitmap(bitmap));
    }
    if (!svg.empty()) {
        data->setData(QStringLiteral("image/svg+xml"),
                      QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    }
    clipboard->setMimeData(data);  // takes ownership
    // Whatever was given is already on the clipboard by now, so false can also mean half a
    // success: a valid bitmap with an empty svg is offered alone.
    return bitmap.Valid() && !svg.empty();
}
