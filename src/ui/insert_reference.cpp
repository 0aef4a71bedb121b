#include "ui/insert_reference.h"

#include <QLineEdit>

#include "platform/clipboard.h"

void PasteReference(TClipboard& clipboard, QLineEdit& box, const std::string& text) {
    box.setFocus();
    if (clipboard.SetText(text)) {
        box.paste();
    }
}
