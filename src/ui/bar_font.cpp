#include "ui/bar_font.h"

#include <QFontMetrics>
#include <QString>

QFont BarFont(const TLogFont& font) {
    QFont f(QString::fromStdString(font.face));
    f.setWeight(static_cast<QFont::Weight>(font.weight <= 0 ? 400 : font.weight));
    f.setItalic(font.italic);
    // The cell holds the internal leading too, so the em size is somewhat smaller.
    int pixelSize = font.height;
    f.setPixelSize(pixelSize);
    while (pixelSize > 1 && QFontMetrics(f).height() > font.height) {
        f.setPixelSize(--pixelSize);
    }
    return f;
}

bool IsUsableFont(const TLogFont& font) {
    return font.height > 0 && font.weight >= 0 && font.weight <= 1000 && !font.face.empty();
}
