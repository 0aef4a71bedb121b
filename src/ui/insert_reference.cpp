#include "ui/insert_reference.h"

#include <QLineEdit>
#include <QWidget>

#include "platform/clipboard.h"

void PasteReference(TClipboard& clipboard, QLineEdit& box, const std::string& text) {
    // The click on the measure display activated the drawing's window; typing goes on here.
    box.window()->raise();
    box.window()->activateWindow();
    box.setFocus();
    if (clipboard.SetText(text)) {
        box.paste();
    }
}
