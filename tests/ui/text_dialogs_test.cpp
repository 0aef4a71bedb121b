/*
 * Drives the text dialogs as real Qt widgets, with simulated keys and clicks, and checks what they
 * hand back. EditComment is modal and returns only once its dialog ends, so its tests queue a
 * zero-delay single shot that finds the active modal widget and finishes it from inside. The other
 * dialogs are opened without blocking and driven line by line. Messages the dialogs raise land in
 * the fixture's box, and the construction objects live in the drawing that the model fixture
 * supplies.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "model/line.h"
#include "model/line_intersection.h"
#include "model/midpoint.h"
#include "model/model_fixture.h"
#include "model/origin.h"
#include "mouse.h"
#include "platform/messages.h"
#include "platform/strings.h"
#include "support/gui_actions.h"
#include "support/queued_box.h"
#include "ui/comment_dialog.h"
#include "ui/construction_text_dialog.h"
#include "ui/coord_system_dialog.h"
#include "ui/ready_dialog.h"

namespace {

// env holds the address of box, so a message raised by a dialog can be read back from box.shown.
struct TextDialogs : testing::Test, TModelFixture {
    TQueuedBox box;
    TDialogEnv env{&box, {}};
};

// Maps the widget's own origin to the screen, because the comment rectangles are in screen
// coordinates too.
QRect BoxOnScreen(const QWidget* box) {
    return QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
}

TEST_F(TextDialogs, CommentLinesComeBackJoinedByCrLfWithoutSoftBreaks) {
    // Left, top, right, bottom with the far edges exclusive: 430 - 130 gives the 300 pixels of
    // width and 310 - 160 the 150 of height expected below.
    TRect rect{130, 160, 430, 310};
    std::string buffer;
    // Queued before EditComment is called, because that call does not return until the dialog is
    // closed; the shot fires inside its event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TCommentDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->Control<QPlainTextEdit>(306);
        EXPECT_EQ(BoxOnScreen(edit), QRect(130, 160, 300, 150)) << "over the text box";
        EXPECT_EQ(dialog->windowTitle(), "Neuen Kommentartext einfügen:");
        QTest::keyClicks(edit, "eins");
        QTest::keyClick(edit, Qt::Key_Return);
        // Tab has to arrive as a character of the text, hence the "\t" before "zwei" in the
        // result.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClicks(edit, "zwei");
        QTest::keyClick(edit, Qt::Key_Return);
        // Long enough to wrap in the box.
        QTest::keyClicks(edit, QString("drei ").repeated(30));
        EXPECT_EQ(dialog->focusWidget(), edit) << "Tab stays in the box";
        QTest::mouseClick(dialog->Control<QPushButton>(IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(EditComment(env, 90, nullptr, "Neuen Kommentartext einfügen:", rect, buffer, 10240),
              IDOK);
    // The 150 characters of the last line wrap on screen but come back unbroken; only the two
    // typed Returns become CR LF.
    EXPECT_EQ(buffer, "eins\r\n\tzwei\r\n" + QString("drei ").repeated(30).toStdString());
    // The dialog was not moved or resized, so converting the rectangle to a window and back must
    // lose no pixel.
    EXPECT_EQ(rect, (TRect{130, 160, 430, 310}));
}

// "π" would become "?" in the file: the box marks it and refuses the text until it is replaced.
TEST_F(TextDialogs, ACommentWithACharacterTheFileCannotHoldIsRefused) {
    TRect rect{130, 160, 430, 310};
    std::string buffer;
    // Captures this to reach box, where the refusal is recorded while the dialog is still open.
    QTimer::singleShot(0, [this] {
        auto* dialog = qobject_cast<TCommentDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->Control<QPlainTextEdit>(306);
        TypeText(edit, QString::fromUtf8("U = 2 · π · r²"));
        QTest::mouseClick(dialog->Control<QPushButton>(IDOK), Qt::LeftButton);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, LoadText(1650));
        EXPECT_EQ(box.shown[0].caption, LoadText(562));
        EXPECT_TRUE(dialog->isVisible());
        // The refused character is left selected, so the keys typed next replace it without any
        // cursor movement. The "·" and "²" in the same text are accepted.
        EXPECT_EQ(edit->textCursor().selectedText(), QString::fromUtf8("π"));
        QTest::keyClicks(edit, "pi");
        QTest::mouseClick(dialog->Control<QPushButton>(IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(EditComment(env, 90, nullptr, "Neuen Kommentartext einfügen:", rect, buffer, 10240),
              IDOK);
    EXPECT_EQ(buffer, "U = 2 · pi · r²");
    // Still the single message from the first click: the corrected text was accepted without
    // another.
    EXPECT_EQ(box.shown.size(), 1u);
}

TEST_F(TextDialogs, AResizedOrMovedCommentDialogReturnsTheNewBoxArea) {
    TCommentDialog dialog(env, 113, nullptr, "Kommentartext editieren:", {100, 100, 400, 250},
                          "alt\r\nzwei", 10240);
    // Opens without blocking, so the test can resize, measure and click in plain sequence.
    dialog.open();
    auto* edit = dialog.Control<QPlainTextEdit>(306);
    // The editor works with bare line feeds; the CR LF pairs are restored when Text() is read.
    EXPECT_EQ(edit->toPlainText(), "alt\nzwei");
    dialog.resize(500, 300);
    dialog.move(dialog.pos() + QPoint(20, 10));
    // Lets pending resize and move events take effect before the edit box is measured.
    QApplication::processEvents();
    const QRect area = BoxOnScreen(edit);
    // A margin of 4 pixels on each side leaves 492 of the 500.
    EXPECT_EQ(area.width(), 500 - 8);
    EXPECT_EQ(area.left(), dialog.geometry().left() + 4);
    auto* okay = dialog.Control<QPushButton>(IDOK);
    auto* cancel = dialog.Control<QPushButton>(IDCANCEL);
    EXPECT_EQ(okay->y(), 300 - okay->height() - 5);
    // The space left of the first button equals the space right of the second exactly when these
    // sum to the dialog width.
    EXPECT_EQ(okay->x() + cancel->x() + cancel->width(), 500) << "centred as a pair";
    QTest::mouseClick(okay, Qt::LeftButton);
    // QRect::right() and bottom() name the last pixel inside, while TRect keeps exclusive edges,
    // hence the + 1.
    EXPECT_EQ(dialog.Rect(), (TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1}));
    EXPECT_EQ(dialog.Text(), "alt\r\nzwei");
}

TEST_F(TextDialogs, CancelledCommentChangesNothing) {
    TRect rect{130, 160, 430, 310};
    std::string buffer = "alt";
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TCommentDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Both the size and the text are changed before cancelling, so that each output would show
        // a difference if it were written.
        dialog->resize(600, 400);
        QTest::keyClicks(dialog->Control<QPlainTextEdit>(306), "neu");
        QTest::mouseClick(dialog->Control<QPushButton>(IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(EditComment(env, 113, nullptr, "Kommentartext editieren:", rect, buffer, 10240),
              IDCANCEL);
    EXPECT_EQ(buffer, "alt");
    EXPECT_EQ(rect, (TRect{130, 160, 430, 310}));
}

TEST_F(TextDialogs, ConstructionTextBracketsHiddenAndMissingObjects) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    TBasePoint* c = Point(100, 200);
    TBasePoint* d = Point(200, 200);
    // The midpoint is made with false as its last argument and is expected in round brackets
    // below, the undefined crossing in double braces.
    auto* midpoint = Make<TMidpoint>(a->Number(), b->Number(), false);
    auto* ab = Make<TLine>(a->Number(), b->Number(), true);
    // One line runs at y = 100 and the other at y = 200, so they have no crossing and the
    // intersection stays undefined.
    auto* cd = Make<TLine>(c->Number(), d->Number(), true);
    auto* crossing = Make<TLineIntersection>(ab->Number(), cd->Number(), true);
    ASSERT_FALSE(crossing->IsDefined()) << "parallel lines";

    TConstructionTextDialog dialog(env, 92, nullptr, drawing);
    dialog.open();
    auto* text = dialog.Control<QPlainTextEdit>(306);
    const std::string shown = text->toPlainText().toStdString();
    // The newlines on both sides pin the whole line, so stray brackets or a different indent would
    // fail the search.
    EXPECT_NE(shown.find("\n " + ab->Describe() + "\n"), std::string::npos);
    EXPECT_NE(shown.find("\n  ( " + midpoint->Describe() + " )\n"), std::string::npos);
    EXPECT_NE(shown.find("\n  {{ " + crossing->Describe() + " }}\n"), std::string::npos);
    // rfind with start position 0 can match only at the very beginning, which makes this a
    // starts-with check.
    EXPECT_EQ(shown.rfind(" " + a->Describe() + "\n", 0), 0u) << "from the sixth object on";
    // The first line feed must be the second half of the first CR LF pair, so no bare one comes
    // before it.
    EXPECT_EQ(dialog.Text().find('\n'), dialog.Text().find("\r\n") + 1);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->textCursor().position(), 0);

    dialog.resize(600, 400);
    auto* close = dialog.Control<QPushButton>(IDCANCEL);
    EXPECT_EQ(close->text(), "Schließen");
    EXPECT_EQ(text->geometry(), QRect(4, 4, 600 - 7, 400 - close->height() - 18));
    EXPECT_EQ(close->x(), (600 - close->width()) / 2);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

struct CoordSystemDialog : TextDialogs {
    // Relies on the drawing's object 0 being a TOrigin.
    TOrigin& Origin() { return *dynamic_cast<TOrigin*>(drawing.At(0)); }
    // Finds the control as a QAbstractButton by the name derived from its id, so check boxes,
    // radio buttons and push buttons share one helper.
    void Click(const TDialogBase& dialog, int id) {
        ClickMark(dialog.findChild<QAbstractButton*>(TDialogBase::ControlName(id)));
    }
    static Qt::CheckState Grid(const TDialogBase& dialog) {
        return dialog.Control<QCheckBox>(102)->checkState();
    }
};

TEST_F(CoordSystemDialog, AHiddenSystemIsShownWithGridPointsEveryFiveCm) {
    TCoordSystemDialog dialog(env, 241, nullptr, drawing);
    dialog.open();
    EXPECT_FALSE(dialog.Control<QCheckBox>(101)->isChecked());
    EXPECT_EQ(Grid(dialog), Qt::PartiallyChecked);
    EXPECT_TRUE(dialog.Control<QRadioButton>(108)->isChecked());
    Click(dialog, 102);
    EXPECT_EQ(Grid(dialog), Qt::PartiallyChecked) << "grey until the system is to be shown";
    Click(dialog, 101);
    EXPECT_EQ(Grid(dialog), Qt::Checked);
    Click(dialog, 110);
    EXPECT_FALSE(dialog.Control<QRadioButton>(108)->isChecked());
    Click(dialog, IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(Origin().grid, 5);
    // Objects 0 to 2 become visible with the system; 3 and 4 must stay hidden.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(drawing.At(i)->IsShown(), i < 3) << i;
    }
}

TEST_F(CoordSystemDialog, WithoutGridPointsTwoCmIsPreselectedNextTime) {
    {
        // The inner scope destroys the first dialog, so the second can take its settings only from
        // the drawing.
        TCoordSystemDialog dialog(env, 241, nullptr, drawing);
        dialog.open();
        Click(dialog, 101);
        Click(dialog, 102);
        EXPECT_EQ(Grid(dialog), Qt::Unchecked);
        Click(dialog, IDOK);
    }
    // A grid of 0 means no grid points, so it holds no spacing to preselect; the next dialog falls
    // back to button 109.
    EXPECT_EQ(Origin().grid, 0);
    TCoordSystemDialog again(env, 241, nullptr, drawing);
    again.open();
    EXPECT_TRUE(again.Control<QCheckBox>(101)->isChecked());
    EXPECT_EQ(Grid(again), Qt::Unchecked);
    EXPECT_TRUE(again.Control<QRadioButton>(109)->isChecked());
    Click(again, 101);
    Click(again, IDCANCEL);
    EXPECT_TRUE(drawing.At(0)->IsShown()) << "cancel changes nothing";
}

TEST_F(TextDialogs, ReadyButtonSendsReadyAndOnlyItsOwnerHidesIt) {
    std::vector<int> sent;
    TReadyDialog dialog(env, 141, nullptr, [&](int message) { sent.push_back(message); });
    EXPECT_FALSE(dialog.isVisible()) << "created hidden";
    dialog.SetCaption("Geben Sie die Startobjekte ein !");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Geben Sie die Startobjekte ein !");
    auto* button = dialog.Control<QPushButton>(181);
    EXPECT_EQ(button->text(), "&Okay, fertig !");
    QTest::mouseClick(button, Qt::LeftButton);
    // Escape and close() are both tried after the click; neither may hide the window or add a
    // second message to sent.
    QTest::keyClick(button, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(sent, std::vector<int>{UM_READY});
}

}  // namespace
