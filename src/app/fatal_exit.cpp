/*
 * Puts the text on standard error before the message box waits for the user, and takes an empty
 * platform name as no display.
 */
#include "app/fatal_exit.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

bool HasDisplay() {
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QLatin1String("offscreen") &&
           platform != QLatin1String("minimal");
}

int FatalAppExit(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    if (HasDisplay()) {
        QMessageBox::critical(nullptr, QStringLiteral("ORTHEX"), QString::fromStdString(text));
    }
    return 1;
}
