/*
 * Shows a modal message box built from the layout that MessageBoxLayout derives from the type, and
 * returns the id of the button that closed it.
 */
#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "platform/qt/message_box_layout.h"

namespace {

QMessageBox::Icon QtIcon(TBoxIcon icon) {
    switch (icon) {
        case TBoxIcon::Stop:
            return QMessageBox::Critical;
        case TBoxIcon::Question:
            return QMessageBox::Question;
        case TBoxIcon::Exclamation:
            return QMessageBox::Warning;
        case TBoxIcon::Information:
            return QMessageBox::Information;
        case TBoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int TQtMessageBox::Show(const std::string& text, const std::string& caption, unsigned type) {
    const TMessageBoxLayout layout = MessageBoxLayout(type);
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    box.setIcon(QtIcon(layout.icon));
    // Qt reports the answer as a button pointer, so the map leads from it back to the id, whatever
    // the label says.
    std::map<QAbstractButton*, int> ids;
    for (const TBoxButton& b : layout.buttons) {
        // Only the escape button takes the reject role, so that Qt picks no other one.
        const auto role =
            b.id == layout.escapeId ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton* button = box.addButton(QString::fromStdString(b.text), role);
        ids[button] = b.id;
        if (b.id == layout.defaultId) {
            box.setDefaultButton(button);
        }
        if (b.id == layout.escapeId) {
            box.setEscapeButton(button);
        }
    }
    box.exec();
    // exec has blocked until the box closed. If clickedButton gives null or a button not added
    // here, the lookup fails and the answer is the layout's escape id.
    const auto it = ids.find(box.clickedButton());
    return it != ids.end() ? it->second : layout.escapeId;
}

void TQtMessageBox::Beep() {
    QApplication::beep();
}
