/*
 * Drives the three macro dialogs (choice, texts, help) through simulated clicks and key presses
 * and checks what the user and the caller get back. Each test builds a dialog on the fixture's
 * environment, shows it without blocking, operates controls by their numeric id and then reads the
 * dialog result or the macro. Messages end up in the shared queued box, where a test reads their
 * text instead of having to answer a window.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "macros/macro.h"
#include "platform/strings.h"
#include "support/gui_actions.h"
#include "support/queued_box.h"
#include "ui/macro_choice_dialog.h"
#include "ui/macro_help_dialog.h"
#include "ui/macro_texts_dialog.h"

namespace {

struct MacroDialogs : testing::Test {
    TQueuedBox box;
    TDialogEnv env{&box, {}};

    template <class TDialog>
    static void Show(TDialog& dialog) {
        // open() returns at once, unlike exec(), so the test itself can go on to click. Waiting
        // for activation matters because hasFocus() is true only inside the active window.
        dialog.open();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    static void Press(TDialogBase& dialog, int id) {
        QTest::mouseClick(dialog.Control<QPushButton>(id), Qt::LeftButton);
    }
};

TEST_F(MacroDialogs, ChoiceOpensOnTheLastMacroAndInsistsOnAMarkedOne) {
    TMacroChoiceDialog dialog(env, 142, nullptr, {"Mitte", "Lot", "Spiegel"});
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Makro auswählen");
    auto* list = dialog.Control<QListWidget>(201);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 2);

    // Clearing the selection does not reset the current row in Qt, so row 2 stays current here.
    // The refusal shows that the dialog goes by the marked row, not the current one.
    list->clearSelection();
    Press(dialog, IDOK);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Sie müssen eines der Makros in der Liste markieren!");
    EXPECT_TRUE(dialog.isVisible());

    // A double click acts as "&Okay".
    const QPoint at = list->visualItemRect(list->item(1)).center();
    // The single click marks row 1 first, so the double click acts on that row and Selected()
    // gives 1, not the initially current 2.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.Selected(), 1);
}

TEST_F(MacroDialogs, ChoiceCancelledChoosesNothing) {
    TMacroChoiceDialog dialog(env, 142, nullptr, {"Mitte", "Lot"});
    Show(dialog);
    Press(dialog, IDCANCEL);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    // -1 is the "no choice" value, since 0 is a valid row.
    EXPECT_EQ(dialog.Selected(), -1);
}

TEST_F(MacroDialogs, TextsTakeTabsIntoTheHelpTextAndChangeTheMacroOnlyOnOkay) {
    TMacro macro("Makro Nr. 1", "-- Keine Hilfe verfügbar! --", 170);
    {
        // The inner scope destroys the cancelled dialog, so the second one starts from the
        // untouched macro.
        TMacroTextsDialog dialog(env, 147, nullptr, macro);
        Show(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Makro-Beschreibung");
        auto* name = dialog.Control<QLineEdit>(301);
        EXPECT_EQ(name->text(), "Makro Nr. 1");
        QTest::keyClicks(name, "x");
        Press(dialog, IDCANCEL);
        EXPECT_EQ(macro.name, "Makro Nr. 1");
    }
    TMacroTextsDialog dialog(env, 147, nullptr, macro);
    Show(dialog);
    auto* name = dialog.Control<QLineEdit>(301);
    name->selectAll();
    QTest::keyClicks(name, "Mitte");
    auto* help = dialog.Control<QPlainTextEdit>(306);
    help->setFocus();
    help->selectAll();
    QTest::keyClicks(help, "A");
    QTest::keyClick(help, Qt::Key_Tab);
    // Keys are sent straight to the help box, so "B" would arrive even after a focus change; only
    // the focus check below shows that Tab stayed in the text.
    QTest::keyClicks(help, "B");
    EXPECT_TRUE(help->hasFocus());
    Press(dialog, IDOK);
    EXPECT_EQ(macro.name, "Mitte");
    EXPECT_EQ(macro.helpText, "A\tB");
}

// The MAK file cannot hold "√": the box marks it and the macro keeps its texts until it is gone.
TEST_F(MacroDialogs, TextsWithACharacterTheFileCannotHoldAreRefused) {
    TMacro macro("Mitte", "Zwei Punkte.", 170);
    TMacroTextsDialog dialog(env, 147, nullptr, macro);
    Show(dialog);
    auto* name = dialog.Control<QLineEdit>(301);
    name->setFocus();
    name->selectAll();
    // QTest::keyClicks passes each character through Latin-1, which has no "√", hence the separate
    // helper.
    TypeText(name, QString::fromUtf8("√2-Strecke"));
    Press(dialog, IDOK);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, LoadText(1650));
    EXPECT_EQ(name->selectedText(), QString::fromUtf8("√"));
    EXPECT_EQ(macro.name, "Mitte");
    // Only the "√" is selected, so typing "W" replaces just that character. The message count
    // staying at 1 shows that the second Okay raised no new refusal.
    QTest::keyClicks(name, "W");
    Press(dialog, IDOK);
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(macro.name, "W2-Strecke");
}

TEST_F(MacroDialogs, HelpShowsTheTextReadOnlyUnderItsTitle) {
    TMacroHelpDialog dialog(env, 146, nullptr, "Hilfe zum Makro \"Mitte\"", "Zwei Punkte.");
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Hilfe zum Makro \"Mitte\"");
    auto* text = dialog.Control<QPlainTextEdit>(101);
    EXPECT_EQ(text->toPlainText(), "Zwei Punkte.");
    EXPECT_TRUE(text->isReadOnly());
    Press(dialog, IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
}

}  // namespace
