// Message boxes: the type word's buttons, default, escape and icon, and the Qt box itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/message_box_layout.h"
#include "platform/qt/qt_message_box.h"

namespace {

// Joins the texts in button order, so one comparison checks number, order and wording.
std::string Texts(const TMessageBoxLayout& layout) {
    std::string s;
    for (const TBoxButton& b : layout.buttons) {
        s += (s.empty() ? "" : "/") + b.text;
    }
    return s;
}

TEST(TMessageBoxLayout, TypeWordGivesButtonsDefaultEscapeAndIcon) {
    struct Case {
        unsigned type;
        const char* buttons;
        int defaultId;
        int escapeId;
        TBoxIcon icon;
    };
    // An escapeId of 0 stands for boxes without a cancel button; with OK alone, escape gives IDOK.
    // A default button beyond the last falls back to the first, as MB_YESNO with MB_DEFBUTTON3
    // gives IDYES, and the unknown type 0x0E gives a plain OK box.
    const Case cases[] = {
        {MB_OK, "OK", IDOK, IDOK, TBoxIcon::None},
        {MB_OK | MB_ICONSTOP, "OK", IDOK, IDOK, TBoxIcon::Stop},
        {MB_OKCANCEL | MB_ICONQUESTION, "OK/Abbrechen", IDOK, IDCANCEL, TBoxIcon::Question},
        {MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION, "Abbrechen/Wiederholen/Ignorieren", IDABORT, 0,
         TBoxIcon::Exclamation},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, "Ja/Nein/Abbrechen", IDCANCEL, IDCANCEL, TBoxIcon::None},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Ja/Nein", IDNO, 0, TBoxIcon::Question},
        {MB_YESNO | MB_DEFBUTTON3, "Ja/Nein", IDYES, 0, TBoxIcon::None},
        {MB_RETRYCANCEL | MB_ICONINFORMATION, "Wiederholen/Abbrechen", IDRETRY, IDCANCEL,
         TBoxIcon::Information},
        {0x0E, "OK", IDOK, IDOK, TBoxIcon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TMessageBoxLayout layout = MessageBoxLayout(c.type);
        EXPECT_EQ(Texts(layout), c.buttons);
        EXPECT_EQ(layout.defaultId, c.defaultId);
        EXPECT_EQ(layout.escapeId, c.escapeId);
        EXPECT_EQ(layout.icon, c.icon);
    }
    // Abbrechen means abort in the abort/retry/ignore box and cancel elsewhere.
    EXPECT_EQ(MessageBoxLayout(MB_ABORTRETRYIGNORE).buttons[0].id, IDABORT);
    EXPECT_EQ(MessageBoxLayout(MB_OKCANCEL).buttons[1].id, IDCANCEL);
}

// Acts on the box once it is open.
void WhenBoxOpens(std::function<void(QMessageBox&)> act) {
    // Must be called before Show, which blocks: the timer fires once the box's own event loop
    // runs. By then this function has returned, so act is captured by copy.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                act(*box);
                // Stops at the first box, since act may have closed it.
                return;
            }
        }
        ADD_FAILURE() << "no message box open";
    });
}

TEST(TQtMessageBox, ReturnsTheButtonPressedByItsGermanText) {
    TQtMessageBox messages;
    std::string title;
    WhenBoxOpens([&](QMessageBox& box) {
        // Read while the box is open, because Show returns after the click.
        title = box.windowTitle().toStdString();
        for (QAbstractButton* b : box.buttons()) {
            if (b->text() == QStringLiteral("Nein")) {
                b->click();
            }
        }
    });
    EXPECT_EQ(messages.Show("Zeichnung speichern ?", "Achtung !", MB_YESNOCANCEL | MB_ICONQUESTION),
              IDNO);
    EXPECT_EQ(title, "Achtung !");
}

TEST(TQtMessageBox, ReturnPressesTheDefaultAndEscapeTheCancelButton) {
    TQtMessageBox messages;
    const auto press = [](int key) {
        WhenBoxOpens([key](QMessageBox& box) {
            // Sent straight to the box, so the test does not depend on which window has the
            // keyboard focus. The key is captured by value, as press has returned when the timer
            // fires.
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&box, &down);
        });
    };
    // The timer fires once, so each Show needs its own press before it.
    press(Qt::Key_Return);
    // MB_DEFBUTTON2 makes the second button, Nein, the default; with the first as default the
    // result would be IDYES.
    EXPECT_EQ(messages.Show("Text", "Titel", MB_YESNO | MB_DEFBUTTON2), IDNO);
    press(Qt::Key_Escape);
    EXPECT_EQ(messages.Show("Text", "Titel", MB_RETRYCANCEL), IDCANCEL);
}

}  // namespace
