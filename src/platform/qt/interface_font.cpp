#include "platform/qt/interface_font.h"

#include <QApplication>

QFont InterfaceFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Eight points: the old dialog font, whose average character width the layouts assume.
    font.setPointSize(8);
    return font;
}

void UseInterfaceFont(QApplication& app) {
    app.setFont(InterfaceFont());
}
