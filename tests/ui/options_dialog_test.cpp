/*
 * Exercises the display options dialog: filling its boxes from the live settings, validating input
 * on Okay, and loading and saving through an INI file in a temporary directory. Open builds a
 * dialog on the shared settings_, the helpers type into and press controls by id, and the tests
 * then compare settings_, the file and the recorded messages. Several tests pin down that Cancel
 * does not undo values already written to the live settings.
 */
#include "ui/options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>

#include "platform/messagebox.h"
#include "settings/display_settings.h"
#include "support/queued_box.h"
#include "support/temp_cwd.h"

namespace {

class OptionsDialog : public TempCwd {
  protected:
    TOptionsDialog& Open() {
        dialog_ =
            std::make_unique<TOptionsDialog>(env_, 231, nullptr, Path("ORTHEX.INI"), settings_);
        dialog_->open();
        dialog_->activateWindow();
        // The focus checks need an active window, since hasFocus() is false in an inactive one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }
    QLineEdit* Box(int id) { return dialog_->Control<QLineEdit>(id); }
    void Type(int id, const QString& text) {
        Box(id)->setFocus();
        // Selecting the old text makes the typed characters replace it instead of being added to
        // it.
        Box(id)->selectAll();
        QTest::keyClicks(Box(id), text);
    }
    void Press(int id) { QTest::mouseClick(dialog_->Control<QPushButton>(id), Qt::LeftButton); }
    std::string Ini() {
        // Read in binary so that line ends and non-ASCII bytes arrive unchanged; a file that
        // cannot be opened gives an empty string.
        std::ifstream in(Path("ORTHEX.INI"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TQueuedBox box_;
    TDialogEnv env_{&box_, {}};
    TDisplaySettings settings_;
    std::unique_ptr<TOptionsDialog> dialog_;
};

TEST_F(OptionsDialog, ShowsTheLiveSettings) {
    // Draw mode 0 corresponds to box 410 being unticked, which is checked at the end of this test.
    settings_.drawMode = 0;
    TOptionsDialog& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen für die Objekt-Darstellung");
    EXPECT_EQ(Box(401)->text(), "1.500");
    EXPECT_EQ(Box(402)->text(), "4");
    EXPECT_EQ(Box(404)->text(), "30");
    // Box 405 shows degrees, while the setting behind it, angleTolerance, is kept in radians.
    EXPECT_EQ(Box(405)->text(), "0.500");
    EXPECT_TRUE(dialog.Control<QCheckBox>(407)->isChecked());
    EXPECT_TRUE(dialog.Control<QCheckBox>(408)->isChecked());
    EXPECT_FALSE(dialog.Control<QCheckBox>(410)->isChecked());
}

TEST_F(OptionsDialog, AnOutOfRangeValueIsRefusedWithTheFocusOnItsBox) {
    TOptionsDialog& dialog = Open();
    Type(401, "0");
    // The focus is moved away first, so finding it on box 401 afterwards proves that the dialog
    // put it there.
    Box(402)->setFocus();
    Press(IDOK);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].text, "Ein Wert liegt außerhalb des erlaubten Bereichs !");
    EXPECT_TRUE(Box(401)->hasFocus());
    EXPECT_EQ(settings_.zoomFactor, 1.5);

    Type(401, "1,5");
    // "abc" is not a number at all and gets a different message from a number out of range. Box
    // 401 passes this time, as a comma is accepted as decimal sign; further down "2,5" is stored
    // as 2.5.
    Type(402, "abc");
    Press(IDOK);
    ASSERT_EQ(box_.shown.size(), 2u);
    EXPECT_EQ(box_.shown[1].text, "Ein Wert wurde nicht korrekt erkannt !");
    EXPECT_TRUE(Box(402)->hasFocus());

    Type(401, "2,5");
    Type(402, "6");
    QTest::mouseClick(dialog.Control<QCheckBox>(410), Qt::LeftButton);
    Press(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(settings_.zoomFactor, 2.5);
    EXPECT_EQ(settings_.pointSize, 6);
    EXPECT_EQ(settings_.drawMode, 0);
}

TEST_F(OptionsDialog, ValuesStoredBeforeARefusedBoxSurviveCancel) {
    TOptionsDialog& dialog = Open();
    // Okay stores the values box by box. The 3 is written before box 403 refuses 99, and Cancel
    // does not take it back, while catchRange keeps its 5.
    Type(401, "3");
    Type(403, "99");
    Press(IDOK);
    EXPECT_TRUE(Box(403)->hasFocus());
    Press(IDCANCEL);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(settings_.zoomFactor, 3);
    EXPECT_EQ(settings_.catchRange, 5);
}

TEST_F(OptionsDialog, DegreesAreStoredAsRadiansAndShownRoundedOnReopening) {
    Open();
    Type(404, "7.5");
    Type(405, "1");
    // Return in a box acts as Okay; 1 degree is stored as pi / 180.
    QTest::keyClick(Box(405), Qt::Key_Return);
    EXPECT_EQ(dialog_->result(), IDOK);
    EXPECT_EQ(settings_.angleArcRadius, 7.5);
    EXPECT_DOUBLE_EQ(settings_.angleTolerance, std::numbers::pi / 180);
    Open();
    // Only the display is rounded: the stored radius is 7.5, but this box shows no decimals and so
    // reads "8".
    EXPECT_EQ(Box(404)->text(), "8");
    EXPECT_EQ(Box(405)->text(), "1.000");
}

TEST_F(OptionsDialog, SaveButtonWritesUserAndStaysOpen) {
    TOptionsDialog& dialog = Open();
    Type(401, "2");
    Press(237);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].text, "Die aktuellen Einstellungen wurden erfolgreich gespeichert.");
    const std::string ini = Ini();
    EXPECT_EQ(ini.find("[USER]"), 0u);
    // The number is right-aligned to ten characters: five blanks and then "2.000".
    EXPECT_NE(ini.find("Zoomfaktor=     2.000"), std::string::npos);
}

TEST_F(OptionsDialog, LoadButtonsFillTheDialogAndChangeTheLiveSettings) {
    // The file is in code page 1252, where F6 and DF are "ö" and "ß". The literal is split before
    // "e" because a hex escape would otherwise take that letter as another digit.
    std::ofstream(Path("ORTHEX.INI")) << "[USER]\r\nZoomfaktor=4\r\nPunktgr\xF6\xDF"
                                         "e=7\r\n";
    // Both values differ from those in the file, so a load that changed nothing would be noticed.
    settings_.zoomFactor = 9;
    settings_.pointSize = 9;
    TOptionsDialog& dialog = Open();
    Press(236);
    EXPECT_EQ(Box(401)->text(), "4.000");
    EXPECT_EQ(Box(402)->text(), "7");
    // Loading changes the live settings at once, without waiting for Okay.
    EXPECT_EQ(settings_.pointSize, 7);
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].text, "Die Benutzereinstellungen wurden geladen.");
    EXPECT_EQ(box_.shown[0].type, MB_OK | MB_ICONINFORMATION);

    // No STANDARD section: the built-in defaults.
    Press(235);
    EXPECT_EQ(Box(401)->text(), "1.500");
    EXPECT_EQ(settings_.zoomFactor, 1.5);
    ASSERT_EQ(box_.shown.size(), 2u);
    EXPECT_EQ(box_.shown[1].text,
              "Die Einstellungen für die Objektdarstellung wurden auf ihre Standardwerte "
              "zurückgesetzt.");
    EXPECT_EQ(box_.shown[1].caption, "Okay");
    Press(IDCANCEL);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    // Cancel does not undo the reset: the size stays at the default 4 and returns neither to the 7
    // from the file nor to the original 9.
    EXPECT_EQ(settings_.pointSize, 4);
}

}  // namespace
