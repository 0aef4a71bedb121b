#include "platform/qt/qt_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

QFont FontFromLogFont(const TLogFont& font) {
    QFont f(QString::fromStdString(font.face));
    // By the family the face stands for here, so that vector pictures name the font they
    // were laid out in ("Liberation Sans" for "Arial").
    f.setFamily(QFontInfo(f).family());
    f.setStyleStrategy(QFont::NoAntialias);
    f.setWeight(
        static_cast<QFont::Weight>(std::clamp(font.weight <= 0 ? 400 : font.weight, 1, 1000)));
    f.setItalic(font.italic);
    if (font.height < 0) {
        f.setPixelSize(-font.height);
        return f;
    }
    const int cell = std::max(font.height, 1);
    int size = cell;
    f.setPixelSize(size);
    // The cell includes the leading above the letters; shrink the em until the cell fits.
    while (size > 1 && QFontMetrics(f).height() > cell) {
        f.setPixelSize(--size);
    }
    return f;
}
