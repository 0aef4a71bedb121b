/*
 * Drives the value-entry dialogs through their real widgets and checks what reaches the caller's
 * buffers, terms and callbacks. ValueDialogs supplies a drawing with two points and a measure,
 * plus a message box object whose record of shown messages the tests read. The constant and point
 * dialogs run modally, so their steps are queued on a timer before the call that blocks; the other
 * windows are shown without blocking and are driven line by line. Callbacks append command numbers
 * to a list or raise a counter, which tells a confirmed dialog from a cancelled or refused one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/qt_clipboard.h"
#include "support/gui_actions.h"
#include "support/queued_box.h"
#include "terms/fake_drawing.h"
#include "terms/term.h"
#include "ui/constant_dialog.h"
#include "ui/point_dialog.h"
#include "ui/term_input_dialog.h"
#include "ui/term_values_dialog.h"
#include "ui/watched_terms_dialog.h"

namespace {

struct ValueDialogs : testing::Test {
    // env is built with the address of box, so box has to be declared first; members are destroyed
    // in reverse order, which keeps it alive as long as env.
    TQueuedBox box;
    TDialogEnv env{&box, {}};
    TFakeDrawing drawing;
    std::vector<int> posted;
    int escapes = 0;

    ValueDialogs() {
        const std::int16_t a = drawing.AddPoint("A");
        const std::int16_t b = drawing.AddPoint("B");
        // The measure refers to its two points by the numbers AddPoint returned. The stored 100 is
        // not what a term sees: the values window test expects D(A;B) + 1 to read 3.500, so D(A;B)
        // counts as 2.5 here.
        drawing.Find(drawing.Add(81, "d(A;B)", {a, b, 0}))->value = 100;
    }
    // Reduces the recorded messages to their captions in order of appearance, so one comparison
    // checks both how many messages came up and which kind they were.
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& shown : box.shown) {
            captions.push_back(shown.caption);
        }
        return captions;
    }
};

TEST_F(ValueDialogs, ConstantDialogReturnsTheTypedTextWithPoints) {
    std::string buffer = "5";
    // The zero timer fires only once an event loop runs, which here is the dialog's own loop
    // inside RunConstantDialog. Queued after that call, the steps would come too late, as the call
    // returns only when the dialog is closed.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TConstantDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->Control<QLineEdit>(101);
        EXPECT_EQ(edit->text(), "5");
        // 21 characters are typed, but the limit of 19 passed below includes one place for a
        // terminator, so the edit keeps 18.
        Retype(edit, "1234567890,2345678901");
        EXPECT_EQ(edit->text().size(), 18) << "the buffer's size less one";
        Retype(edit, "2,5");
        PressButton(*dialog, IDOK);
    });
    EXPECT_EQ(RunConstantDialog(env, 128, nullptr, "Streckenlänge :", buffer, 19), IDOK);
    EXPECT_EQ(buffer, "2.5");

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TConstantDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Streckenlänge :");
        Retype(dialog->Control<QLineEdit>(101), "7");
        PressButton(*dialog, IDCANCEL);
    });
    // The buffer still holds 2.5 from the first run. Cancelling after typing 7 must leave it so,
    // which shows that the text is copied back only on OK.
    EXPECT_EQ(RunConstantDialog(env, 128, nullptr, "Streckenlänge :", buffer, 19), IDCANCEL);
    EXPECT_EQ(buffer, "2.5");
}

TEST_F(ValueDialogs, PointDialogNeedsTwoNumbers) {
    double x = 0;
    double y = 0;
    QTimer::singleShot(0, [this] {
        auto* dialog = qobject_cast<TPointDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* xBox = dialog->Control<QLineEdit>(100);
        auto* yBox = dialog->Control<QLineEdit>(101);
        // Both coordinates start from the 0 in x and y, shown with two decimals and padded on the
        // left to eight characters.
        EXPECT_EQ(xBox->text(), "    0.00");
        EXPECT_EQ(yBox->text(), "    0.00");
        Retype(xBox, "1,5");
        Retype(yBox, "");
        PressButton(*dialog, IDOK);
        // One empty box is enough to refuse OK, even though 1,5 is valid. The dialog stays open
        // with its contents, so only the y box is retyped before the second OK.
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text,
                  "Sie müssen gültige numerische Konstanten\nfür die Koordinaten angeben.");
        EXPECT_EQ(box.shown[0].caption, "Eingabe - Fehler !");
        Retype(yBox, "-2");
        PressButton(*dialog, IDOK);
    });
    EXPECT_EQ(RunPointDialog(env, 149, nullptr, x, y), IDOK);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, -2);
}

// The dialog works on buffer and result directly, so both are declared before it and outlive it.
// The -1 in result is a marker: a test that still finds it knows that nothing was delivered.
struct TermDialog : ValueDialogs {
    std::string buffer = "3";
    double result = -1;
    TTermInputDialog dialog{
        env,
        129,
        nullptr,
        drawing,
        "Kreisradius :",
        buffer,
        kRadiusRange,
        result,
        {[this](int command) { posted.push_back(command); }, [this] { ++escapes; }}};
    // Initialised from dialog, so it must stay below it in the declaration order.
    QLineEdit* edit = dialog.Control<QLineEdit>(101);

    TermDialog() { dialog.show(); }
};

TEST_F(TermDialog, RefusedValuesKeepItOpenAndANumberIsDelivered) {
    EXPECT_EQ(edit->text(), "3");
    // Zero lies outside the radius range and an empty text is no value at all; both are refused
    // with the same caption, hence two equal entries in Captions().
    Retype(edit, "0");
    PressButton(dialog, IDOK);
    Retype(edit, "");
    PressButton(dialog, IDOK);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Captions(), (std::vector<std::string>(2, "Eingabe - Fehler !")));
    EXPECT_EQ(box.shown[0].text, "Der aktuelle Wert ist ungültig.");
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(buffer, "3");

    Retype(edit, "2,5");
    PressButton(dialog, IDOK);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(buffer, "2.5");
    EXPECT_EQ(result, 2.5);
    EXPECT_EQ(posted, std::vector<int>{93});
    EXPECT_EQ(escapes, 0);
}

TEST_F(TermDialog, ASyntaxErrorSelectsTheOffendingCharacter) {
    TTerm parsed;
    // Parsing the same text separately yields the expected message, so the test does not depend on
    // its wording.
    parsed.Parse(drawing, "2+*3");
    Retype(edit, "2+*3");
    PressButton(dialog, IDOK);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, parsed.ErrorText());
    EXPECT_EQ(box.shown[0].caption, "Eingabe - Fehler !");
    // In 2+*3 the parser stops at the second operator, the character at index 2, and the dialog
    // selects just that one, so that typing replaces it.
    EXPECT_EQ(edit->selectedText(), "*");
    EXPECT_EQ(dialog.focusWidget(), edit);
}

TEST_F(TermDialog, AMeasuredTermGivesZeroAndAPickedMeasureIsPastedAtTheCaret) {
    TQtClipboard clipboard;
    // Retype leaves the caret behind the last blank, which is where the reference is inserted.
    Retype(edit, "1 + ");
    dialog.InsertReference(clipboard, "d(A;B)");
    EXPECT_EQ(edit->text(), "1 + d(A;B)");
    EXPECT_EQ(clipboard.Text(), "d(A;B)");
    EXPECT_EQ(dialog.focusWidget(), edit);
    edit->setSelection(0, 1);
    dialog.InsertReference(clipboard, "D(A;B)");
    EXPECT_EQ(edit->text(), "D(A;B) + d(A;B)") << "the selection is replaced";
    PressButton(dialog, IDOK);
    // result was -1 before, so the 0.0 was written by OK: a term that is more than a plain number
    // is delivered as text in the buffer, with zero as its value.
    EXPECT_EQ(result, 0.0);
    EXPECT_EQ(buffer, "D(A;B) + d(A;B)");
    EXPECT_EQ(posted, std::vector<int>{93});
}

TEST_F(TermDialog, CancelPostsEscapeAndKeepsTheBuffer) {
    Retype(edit, "7");
    // The key goes to the edit, not to the dialog, so this also checks that Escape gets through
    // from the input box. It runs the second callback and posts no command.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(buffer, "3");
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(posted.empty());
}

TEST_F(TermDialog, AnglesUpToTwentyThousandDegrees) {
    // Shares buffer and result with the fixture's own dialog and gets no callbacks, so OK has to
    // work without them.
    TTermInputDialog angle(env, 139, nullptr, drawing, "Winkelgröße :", buffer, kAngleRange, result,
                           {});
    angle.show();
    auto* angleBox = angle.Control<QLineEdit>(101);
    // Half a degree above the limit is refused, while -20000 and 20000 themselves are accepted:
    // the range includes both ends.
    Retype(angleBox, "20000,5");
    PressButton(angle, IDOK);
    EXPECT_TRUE(angle.isVisible());
    Retype(angleBox, "-20000");
    PressButton(angle, IDOK);
    EXPECT_FALSE(angle.isVisible());
    EXPECT_EQ(buffer, "-20000");
    // A negative number is a sign change applied to a number, which the command evaluates.
    EXPECT_EQ(result, 0.0);
    angle.show();
    Retype(angleBox, "20000");
    PressButton(angle, IDOK);
    EXPECT_FALSE(angle.isVisible());
    EXPECT_EQ(result, 20000);
}

struct WatchedDialog : ValueDialogs {
    TTerm first;
    TTerm second;
    std::unique_ptr<TWatchedTermsDialog> dialog;
    QLineEdit* box1 = nullptr;
    QLineEdit* box2 = nullptr;

    // Kept out of the constructor so that a test can parse the terms first; the dialog fills its
    // boxes from them when it is opened. The window is made active because focus changes take
    // effect only in an active window.
    void Open() {
        dialog = std::make_unique<TWatchedTermsDialog>(
            env, 157, nullptr, drawing, first, second,
            TWatchedTermsLinks{[this](int command) { posted.push_back(command); },
                               [this] { ++escapes; }});
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        box1 = dialog->Control<QLineEdit>(120);
        box2 = dialog->Control<QLineEdit>(121);
    }
};

TEST_F(WatchedDialog, ASyntaxErrorInTermTwoLeavesTermOneChanged) {
    first.Parse(drawing, "1+2");
    Open();
    EXPECT_EQ(box1->text(), "1 + 2") << "regenerated";
    Retype(box1, "D(A;B)*2");
    Retype(box2, "3+)");
    PressButton(*dialog, IDOK);
    EXPECT_TRUE(dialog->isVisible());
    // Term one is taken over before term two is parsed, and it stays changed although OK as a
    // whole fails. The text is kept as typed, without the blanks seen in a regenerated one.
    EXPECT_EQ(first.Text(), "D(A;B)*2");
    EXPECT_EQ(first.Status(), tsValid);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].caption, "Term-Fehler !");
    EXPECT_EQ(box.shown[0].text, second.ErrorText());
    EXPECT_EQ(box2->selectedText(), ")");
    EXPECT_EQ(dialog->focusWidget(), box2);
    EXPECT_TRUE(posted.empty());

    // An empty term is allowed here, unlike in the single-value dialog, so OK now closes the
    // window. Only this successful OK posts a command and runs the second callback.
    Retype(box2, "");
    PressButton(*dialog, IDOK);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(second.Status(), tsEmpty);
    EXPECT_EQ(posted, std::vector<int>{240});
    EXPECT_EQ(escapes, 1);
}

TEST_F(WatchedDialog, ReferencesGoToTheTermBoxThatHadTheFocusLast) {
    TQtClipboard clipboard;
    Open();
    EXPECT_EQ(dialog->TargetBox(), 120);
    box2->setFocus();
    // Clicking a button takes the focus away from the box, so the dialog has to remember which
    // term box had it last; otherwise the reference would have no target.
    dialog->Control<QPushButton>(IDOK)->setFocus();
    dialog->InsertReference(clipboard, "d(A;B)");
    EXPECT_EQ(box2->text(), "d(A;B)");
    EXPECT_EQ(box1->text(), "");
    EXPECT_EQ(clipboard.Text(), "d(A;B)");
    EXPECT_EQ(dialog->focusWidget(), box2);

    // Button 122 also resets the remembered target: the focus and TargetBox() both go back to the
    // first box.
    PressButton(*dialog, 122);
    EXPECT_EQ(box2->text(), "");
    EXPECT_EQ(dialog->focusWidget(), box1);
    EXPECT_EQ(dialog->TargetBox(), 120);
}

TEST_F(WatchedDialog, AfterAClickInTheDrawingTheReferencedBoxHasTheKeyboardFocus) {
    TQtClipboard clipboard;
    Open();
    box2->setFocus();
    // The click on the measure display made the drawing's window the active one.
    QWidget drawingWindow;
    drawingWindow.show();
    drawingWindow.activateWindow();
    QApplication::processEvents();
    // Without this precondition the test would prove nothing, since the dialog might never have
    // lost its active state.
    ASSERT_EQ(QApplication::activeWindow(), &drawingWindow);
    dialog->InsertReference(clipboard, "d(A;B)");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), dialog.get());
    EXPECT_EQ(QApplication::focusWidget(), box2);
    // Typing into whatever widget has the focus shows that keys really arrive there. The pasted
    // text must not stay selected, or +1 would replace it.
    QTest::keyClicks(QApplication::focusWidget(), "+1");
    EXPECT_EQ(box2->text(), "d(A;B)+1");
}

TEST_F(WatchedDialog, CancelRepaintsAndChangesNoTerm) {
    first.Parse(drawing, "4");
    Open();
    Retype(box1, "5");
    PressButton(*dialog, IDCANCEL);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(first.Text(), "4");
    // Cancelling posts a command and leaves the second callback alone, the reverse of what Escape
    // does in the single-value dialog.
    EXPECT_EQ(posted, std::vector<int>{95});
    EXPECT_EQ(escapes, 0);
}

struct ValuesWindow : ValueDialogs {
    TTerm first;
    TTerm second;
    int focusReturns = 0;
    TTermValuesDialog window{
        env,
        0,
        nullptr,
        drawing,
        first,
        second,
        {[this](int command) { posted.push_back(command); }, [this] { ++focusReturns; }}};

    QString Shown(int id) const { return window.Control<QLineEdit>(id)->text(); }
};

TEST_F(ValuesWindow, ShowsValuesAndHidesItselfWhenBothTermsAreEmpty) {
    first.Parse(drawing, "D(A;B) + 1");
    window.ShowTermValues(true);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Shown());
    // The command is posted when the window appears and again when it hides, but not for a mere
    // update, so the list grows from one entry to two over this test.
    EXPECT_EQ(posted, std::vector<int>{95});
    EXPECT_EQ(focusReturns, 1);
    EXPECT_EQ(Shown(101), "     3.500");
    EXPECT_EQ(Shown(102), "");
    EXPECT_TRUE(window.Control<QLineEdit>(101)->isReadOnly());

    second.Parse(drawing, "1/0");
    window.ShowTermValues(true);
    EXPECT_EQ(posted, std::vector<int>{95}) << "already shown: only updated";
    // Division by zero yields no number, so a fixed text takes the place of the value while the
    // window stays open.
    EXPECT_EQ(Shown(102), "-- ungültig --");

    first.Clear();
    second.Clear();
    window.UpdateTermValues();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Shown());
    EXPECT_EQ(posted, (std::vector<int>{95, 95}));
}

TEST_F(ValuesWindow, ClosingOnlyHidesUntilTheMainWindowCloses) {
    first.Parse(drawing, "2");
    window.ShowTermValues(true);
    PressButton(window, 100);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Shown());

    window.ShowTermValues(true);
    // close() returns false because the window turns the request into hiding. Only after
    // SetMainWindowClosing(true) is it accepted, so that the window cannot hold up the end of the
    // program.
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Shown());
    window.ShowTermValues(true);
    window.SetMainWindowClosing(true);
    EXPECT_TRUE(window.close());
}

TEST_F(ValuesWindow, SitsAtTheTopRightOfTheMainWindowAndInsideTheScreen) {
    // Placed while hidden, as the main window does when it gets its size: the window's own
    // size is known only once it is shown.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect main(area.left() + 20, area.top() + 10, area.width() - 100, area.height() - 50);
    window.PlaceAtTopRight(main, 20);
    first.Parse(drawing, "2");
    window.ShowTermValues(true);
    QApplication::processEvents();
    QRect frame = window.frameGeometry();
    // QRect::right() is the last column inside, so 1 is added to get the edge. With main.right()
    // at 719 and a frame 200 wide, left is 720 - 200 - 15 = 505.
    EXPECT_EQ(frame.left(), main.right() + 1 - frame.width() - 15);
    EXPECT_EQ(frame.top(), main.top() + 35);

    // The main window ended 80 pixels short of the screen's right edge; moved by 300 it ends 220
    // beyond it, so the usual place would be off the screen and the window has to be pulled back.
    window.PlaceAtTopRight(main.translated(300, 0), 20);
    frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "a main window partly off the screen";
}

}  // namespace
