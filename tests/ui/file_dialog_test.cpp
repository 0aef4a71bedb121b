/*
 * Drives the real file dialog with simulated keys and clicks and checks that its widgets follow
 * the choice logic. The fixture fills a temporary directory, opens the dialog without blocking and
 * reaches the controls by number, so a test can act and look at the result step by step. Messages
 * and beeps go to a queued box whose answers are set beforehand. Names, lists and the current
 * directory change together: entering a directory refills both lists, and later relative names
 * start from there. The blocking function RunFileDialog is tested with actions queued before the
 * call.
 */
#include "ui/file_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/messagebox.h"
#include "support/queued_box.h"
#include "support/temp_cwd.h"

namespace {

class FileDialog : public TempCwd {
  protected:
    void SetUp() override {
        TempCwd::SetUp();
        for (const char* f : {"figur.geo", "alt.bmp", "sub/innen.geo"}) {
            Touch(f);
        }
    }

    // Opens the dialog without blocking, as the user sees it.
    TFileDialog& Open(const char* proposal, const char* types, bool confirm,
                      const char* caption = "") {
        // Replaces and so destroys a dialog opened earlier in the same test.
        dialog_ =
            std::make_unique<TFileDialog>(env_, 143, nullptr, caption, proposal, types, confirm);
        dialog_->open();
        dialog_->activateWindow();
        // Keyboard focus exists in an active window only, so tests of focus and keys must wait for
        // it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }
    // The controls are 100 for the name, 101 for the current directory, 102 for files, 103 for
    // directories and 104 for the types.
    QLineEdit* Box() { return dialog_->Control<QLineEdit>(100); }
    QListWidget* List(int id) { return dialog_->Control<QListWidget>(id); }
    QStringList Items(int id) {
        QStringList items;
        for (int i = 0; i < List(id)->count(); ++i) {
            items << List(id)->item(i)->text();
        }
        return items;
    }
    void TypeAndEnter(const QString& text) {
        // With everything selected, the first key replaces the proposal instead of adding to it.
        Box()->selectAll();
        QTest::keyClicks(Box(), text);
        QTest::keyClick(Box(), Qt::Key_Return);
    }
    void DoubleClick(QListWidget* list, int row) {
        // Item positions are relative to the viewport, so the clicks go there and not to the list
        // widget. The row must exist, since its item is used without a test.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // A user's double click starts with a single one, which already selects the row and
        // changes the name box.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    TQueuedBox box_;
    TDialogEnv env_{&box_, {}};
    std::unique_ptr<TFileDialog> dialog_;
};

TEST_F(FileDialog, SaveDialogForDrawingsShowsTheProposalAndBothTypes) {
    TFileDialog& dialog = Open("KEINNAME.GEO", "*.GEO *.BMP", true, "Zeichnung sichern");
    EXPECT_EQ(dialog.windowTitle(), "Zeichnung sichern");
    auto* types = dialog.Control<QComboBox>(104);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), "*.GEO");
    EXPECT_EQ(types->itemText(1), "*.BMP");
    EXPECT_EQ(types->currentIndex(), 0);
    EXPECT_EQ(Box()->text(), "KEINNAME.GEO");
    // The proposal is selected, so that typing replaces it at once.
    EXPECT_EQ(Box()->selectedText(), "KEINNAME.GEO");
    EXPECT_TRUE(Box()->hasFocus());
    EXPECT_EQ(Items(102), QStringList{"figur.geo"});
    // Only the first two entries are compared; the entries for the root and home directories are
    // left out.
    EXPECT_EQ(Items(103).mid(0, 2), (QStringList{"[..]", "[sub]"}));
    EXPECT_EQ(dialog.Control<QLabel>(101)->text().toStdString(), dir_.string());
    // An empty caption falls back to the general title.
    EXPECT_EQ(TFileDialog(env_, 0, nullptr, "", "", "*.GEO", false).windowTitle(), "Datei-Auswahl");
}

TEST_F(FileDialog, ANameWithoutExtensionGetsTheDefaultOne) {
    TFileDialog& dialog = Open("KEINNAME", "*.GEO", false);
    TypeAndEnter("figur");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    // The result is a full path, although just "figur" was typed.
    EXPECT_EQ(dialog.Result(), Path("figur.geo"));
}

TEST_F(FileDialog, AWrongExtensionIsReportedAndTheDialogStaysOpen) {
    TFileDialog& dialog = Open("KEINNAME", "*.GEO", false);
    TypeAndEnter("figur.txt");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].caption, "Falscher Dateiname !");
    EXPECT_EQ(Box()->text(), "figur.txt");
    // The wrong name stays and is selected, ready to be overtyped.
    EXPECT_EQ(Box()->selectedText(), "figur.txt");
}

TEST_F(FileDialog, ChoosingTheBitmapTypeTurnsTheDrawingNameIntoABitmapName) {
    TFileDialog& dialog = Open("KEINNAME.GEO", "*.GEO *.BMP", true);
    Box()->selectAll();
    QTest::keyClicks(Box(), "figur.geo");
    auto* types = dialog.Control<QComboBox>(104);
    types->setFocus();
    // Moves from the first type to the second by keyboard, which must update the name and the file
    // list just as a choice by mouse would.
    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(types->currentIndex(), 1);
    EXPECT_EQ(Box()->text(), "figur.bmp");
    EXPECT_EQ(Items(102), QStringList{"alt.bmp"});
    // "figur.bmp" does not exist, so this save dialog closes without the overwrite question.
    QTest::mouseClick(dialog.Control<QPushButton>(IDOK), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.Result(), Path("figur.bmp"));
}

TEST_F(FileDialog, TypingASubdirectoryWithAPatternMovesThere) {
    TFileDialog& dialog = Open("KEINNAME", "*.GEO", false);
    TypeAndEnter("sub/*.geo");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(box_.shown.empty());
    // The directory part is used up by the move and the pattern remains.
    EXPECT_EQ(Box()->text(), "*.geo");
    EXPECT_EQ(Items(102), QStringList{"innen.geo"});
    EXPECT_EQ(dialog.Control<QLabel>(101)->text().toStdString(), Path("sub"));
    EXPECT_EQ(Cwd(), Path("sub"));
}

// The typed text stays for correction and the list still shows the old directory.
TEST_F(FileDialog, AnUnlistableDirectoryBeepsAndSelectsTheText) {
    TFileDialog& dialog = Open("KEINNAME", "*.GEO", false);
    TypeAndEnter("fehlt/*.geo");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box_.beeps, 1);
    EXPECT_EQ(Box()->selectedText(), "fehlt/*.geo");
    EXPECT_EQ(Items(102), QStringList{"figur.geo"});
}

TEST_F(FileDialog, OverwriteQuestionNoKeepsTheDialogOpenYesReturns) {
    TFileDialog& dialog = Open("KEINNAME.GEO", "*.GEO *.BMP", true);
    // One answer for each of the two clicks on the button below.
    box_.answers = {IDNO, IDYES};
    // Choosing the file from the list puts its name into the box.
    QTest::mouseClick(List(102)->viewport(), Qt::LeftButton, {},
                      List(102)->visualItemRect(List(102)->item(0)).center());
    EXPECT_EQ(Box()->text(), "figur.geo");
    auto* okay = dialog.Control<QPushButton>(IDOK);
    QTest::mouseClick(okay, Qt::LeftButton);
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].caption, "Achtung !");
    EXPECT_TRUE(dialog.isVisible());
    // After No the name is still in the box, so the second click asks about the same file and gets
    // Yes.
    QTest::mouseClick(okay, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Result(), Path("figur.geo"));
}

// An existing file is not required for loading: the dialog closes without a message and the full
// path goes back.
TEST_F(FileDialog, TheLoadDialogReturnsAMissingFileForTheCallerToReport) {
    TFileDialog& dialog = Open("KEINNAME.GEO", "*.GEO", false);
    TypeAndEnter("fehlt.geo");
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.Result(), Path("fehlt.geo"));
    EXPECT_TRUE(box_.shown.empty());
}

TEST_F(FileDialog, DoubleClicksEnterADirectoryAndChooseAFile) {
    TFileDialog& dialog = Open("KEINNAME.GEO", "*.GEO", false);
    DoubleClick(List(103), Items(103).indexOf("[sub]"));
    EXPECT_EQ(Cwd(), Path("sub"));
    // The single click had put "sub/" in front of the name; entering the directory takes it away
    // again.
    EXPECT_EQ(Box()->text(), "KEINNAME.GEO");
    // The next double click needs this row to exist.
    ASSERT_EQ(Items(102), QStringList{"innen.geo"});
    DoubleClick(List(102), 0);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.Result(), Path("sub/innen.geo"));
}

TEST_F(FileDialog, EnterInTheDirectoryListMovesInsteadOfClosing) {
    TFileDialog& dialog = Open("figur.geo", "*.GEO", false);
    QListWidget* dirs = List(103);
    dirs->setFocus();
    // Changing the current row by program selects the entry too, as the name box shows.
    dirs->setCurrentRow(Items(103).indexOf("[sub]"));
    EXPECT_EQ(Box()->text(), "sub/figur.geo");
    // The same key in the name box would close the dialog with "sub/figur.geo".
    QTest::keyClick(dirs, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Cwd(), Path("sub"));
    EXPECT_EQ(Box()->text(), "figur.geo");
    // Leaving the list removes its selection.
    Box()->setFocus();
    EXPECT_TRUE(dirs->selectedItems().isEmpty());
}

TEST_F(FileDialog, OkayNeedsANameAndCancelLeavesTheResultAlone) {
    TFileDialog& dialog = Open("KEINNAME.GEO", "*.GEO", false);
    auto* okay = dialog.Control<QPushButton>(IDOK);
    Box()->selectAll();
    QTest::keyClick(Box(), Qt::Key_Delete);
    // The button follows the box: empty text disables it and a single character enables it again.
    EXPECT_FALSE(okay->isEnabled());
    QTest::keyClicks(Box(), "x");
    EXPECT_TRUE(okay->isEnabled());
    // Closed first, so that the active modal window found below is the one RunFileDialog opens.
    dialog.close();

    std::string result = "KEINNAME.GEO";
    // RunFileDialog returns after the dialog has ended, so the click has to be queued before the
    // call.
    QTimer::singleShot(0, [] {
        auto* open = qobject_cast<TFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        QTest::mouseClick(open->Control<QPushButton>(IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(RunFileDialog(env_, 143, nullptr, "Zeichnung laden", result, "*.GEO", false),
              IDCANCEL);
    // The string is both proposal and result, and it is written on Okay alone; the caller keeps
    // its old name after a cancel.
    EXPECT_EQ(result, "KEINNAME.GEO");

    QTimer::singleShot(0, [] {
        auto* open = qobject_cast<TFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        QTest::keyClick(open->Control<QLineEdit>(100), Qt::Key_Return);
    });
    EXPECT_EQ(RunFileDialog(env_, 143, nullptr, "Zeichnung laden", result, "*.GEO", false), IDOK);
    // Accepting the proposal unchanged still turns it into a full path.
    EXPECT_EQ(result, Path("KEINNAME.GEO"));
}

TEST_F(FileDialog, NamesLongerThanTheOldOnesStayWhole) {
    // 29 characters, which have to survive both the opening and the change of type.
    const std::string name = "eine_sehr_lange_zeichnung.geo";
    TFileDialog& dialog = Open(name.c_str(), "*.GEO *.BMP", true);
    EXPECT_EQ(Box()->text().toStdString(), name);
    auto* types = dialog.Control<QComboBox>(104);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(Box()->text(), "eine_sehr_lange_zeichnung.bmp");
    // Typing stops at 79 characters.
    Box()->selectAll();
    // Of the 90 typed characters the last 11 are dropped.
    QTest::keyClicks(Box(), QString(90, 'a'));
    EXPECT_EQ(Box()->text().size(), 79);
}

}  // namespace
