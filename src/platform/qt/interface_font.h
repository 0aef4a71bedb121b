#pragma once
// The font of menus, dialogs and the installer's windows, the same on every machine: the
// platform's default sans-serif may be any face, even a monospace one.

#include <QFont>

class QApplication;

// Liberation Sans (installed by the set-up) at the size the dialog layouts were made for.
QFont InterfaceFont();

// Makes the interface font the application's font.
void UseInterfaceFont(QApplication& app);
