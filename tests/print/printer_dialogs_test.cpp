/*
 * Operates the printer setup dialog and the abort dialog with simulated clicks and keys, as a user
 * would. The setup dialog works on a printer list, a selection and the settings that the fixture
 * owns, so the tests read there what OK, print or cancel have stored. Controls are found by their
 * numbers: 905 is the scale, 908 the margin, 100 the printer list, and 910 to 912 the check boxes.
 * Messages go to the queued box instead of the screen.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "print/print_abort_dialog.h"
#include "print/printer_selection.h"
#include "print/printer_setup_dialog.h"
#include "settings/display_settings.h"
#include "support/queued_box.h"

namespace {

class TListPrinter : public TPrinter {
  public:
    std::vector<TPrinterEntry> Printers() const override {
        // "Tinte" carries the default mark although it is not the first, so picking simply the
        // first entry would be noticed.
        return {{"Laser", false, false, "Raum 12"},
                {"Tinte", true, false, {}},
                {"PDF-Datei", false, true, {}}};
    }
    TDC* BeginJob(const std::string&, const std::string&, const std::string&) override {
        // No job can start; the dialogs need nothing but the list.
        return nullptr;
    }
    bool EndJob() override { return false; }
    void AbortJob() override {}
};

struct PrinterSetup : testing::Test {
    TListPrinter printer;
    TPrinterSelection selection{printer};
    TDisplaySettings settings;
    TQueuedBox box;
    std::vector<std::string> setUp;
    // Declared last, because it is built from the members above, and its callback writes to setUp.
    TPrinterSetupDialog dialog{TDialogEnv{&box, {}},
                               nullptr,
                               printer,
                               selection,
                               settings,
                               [this](const std::string& name) { setUp.push_back(name); }};

    // open() returns at once and leaves the dialog showing, whereas exec() would wait for a user.
    PrinterSetup() { dialog.open(); }
    QLineEdit* Edit(int id) { return dialog.Control<QLineEdit>(id); }
    void Type(int id, const char* text) {
        // keyClicks inserts at the cursor, so the old text has to go first.
        Edit(id)->clear();
        QTest::keyClicks(Edit(id), QString::fromUtf8(text));
    }
    void Click(int id) { QTest::mouseClick(dialog.Control<QPushButton>(id), Qt::LeftButton); }
    // On the box itself: a short label leaves the middle of a wide check box empty.
    static void Tick(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
};

TEST_F(PrinterSetup, ShowsTheDefaultPrinterAndTheFormattedValues) {
    EXPECT_EQ(selection.Current(), "Tinte");
    EXPECT_EQ(dialog.windowTitle(), "Drucker-Optionen");
    auto* list = dialog.Control<QComboBox>(100);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentText(), "Tinte");
    EXPECT_EQ(list->itemText(0), "Laser an Raum 12") << "where the system knows the place";
    // Shown without the leading blanks that FormatPrintOption puts before the number.
    EXPECT_EQ(Edit(905)->text(), "1.000");
    EXPECT_EQ(Edit(908)->text(), "0.000");

    list->setCurrentIndex(2);
    // Passes on the printer chosen in the list, which is not yet the current one of the selection,
    // and leaves the dialog open.
    Click(101);
    EXPECT_EQ(setUp, std::vector<std::string>{"PDF-Datei"});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PrinterSetup, OkayAndPrintStoreTheValuesAndThePrinter) {
    dialog.Control<QComboBox>(100)->setCurrentIndex(0);
    Type(905, "1,5");
    Type(908, "10");
    Click(903);
    EXPECT_FALSE(dialog.isVisible());
    // The button's own number is the result, by which the caller can tell printing from a plain
    // OK.
    EXPECT_EQ(dialog.result(), 903);
    EXPECT_DOUBLE_EQ(settings.printScale, 1.5);
    EXPECT_DOUBLE_EQ(settings.printMargin, 10);
    EXPECT_EQ(selection.Current(), "Laser");
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(PrinterSetup, PlacementAndDescriptionAreStoredOnOkayOnly) {
    auto* fit = dialog.Control<QCheckBox>(910);
    auto* centre = dialog.Control<QCheckBox>(911);
    auto* description = dialog.Control<QCheckBox>(912);
    EXPECT_EQ(fit->text(), "An Seite anpassen");
    EXPECT_EQ(centre->text(), "Zentrieren");
    EXPECT_EQ(description->text(), "Konstruktionsbeschreibung mitdrucken");
    EXPECT_FALSE(fit->isChecked() || centre->isChecked() || description->isChecked());

    // The two boxes exclude each other: ticking one clears the other. Neither ticked is placement
    // 0, and fitting is 1.
    Tick(fit);
    Tick(centre);
    EXPECT_FALSE(fit->isChecked()) << "fitting centres already";
    Tick(description);
    Click(IDCANCEL);
    // The ticks made so far must not have reached the settings.
    EXPECT_EQ(settings.printPlacement, 0);
    EXPECT_FALSE(settings.printDescription);

    dialog.open();
    // The dialog kept its ticks over the cancel: this click turns centring off again, and the
    // description, ticked before, is stored without another click.
    Tick(fit);
    Click(IDOK);
    EXPECT_EQ(settings.printPlacement, 1);
    EXPECT_TRUE(settings.printDescription);

    // A new dialog shows what was stored.
    TPrinterSetupDialog again{TDialogEnv{&box, {}}, nullptr, printer, selection, settings, {}};
    EXPECT_TRUE(again.Control<QCheckBox>(910)->isChecked());
    EXPECT_FALSE(again.Control<QCheckBox>(911)->isChecked());
    EXPECT_TRUE(again.Control<QCheckBox>(912)->isChecked());
}

TEST_F(PrinterSetup, RefusedValueKeepsTheDialogOpenOnItsBox) {
    Type(905, "0.049");
    Click(IDOK);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Ein Wert liegt außerhalb des erlaubten Bereichs !");
    EXPECT_EQ(box.shown[0].caption, "Achtung !");
    EXPECT_EQ(box.shown[0].type, MB_OK | MB_ICONSTOP);
    // The cursor waits in the box at fault, so the user can correct it at once.
    EXPECT_EQ(dialog.focusWidget(), Edit(905));

    // A good scale is kept although the margin is not recognised.
    Type(908, "viel");
    // Typed after the margin, yet checked before it: the 2 is stored and the complaint is about
    // the margin, which keeps its old 0.
    Type(905, "2");
    Click(IDOK);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box.shown.back().text, "Ein Wert wurde nicht korrekt erkannt !");
    EXPECT_EQ(dialog.focusWidget(), Edit(908));
    EXPECT_DOUBLE_EQ(settings.printScale, 2);
    EXPECT_DOUBLE_EQ(settings.printMargin, 0);

    // Abbrechen checks nothing.
    Click(IDCANCEL);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(box.shown.size(), 2u);
}

TEST(PrintAbortDialog, ShowsTheJobAndCancelsOnItsButton) {
    TPrintAbortDialog dialog(nullptr);
    dialog.Show("DREIECK.GEO", "Laser", "/tmp/dreieck.pdf");
    // The blanks at the end belong to the title and are compared too.
    EXPECT_EQ(dialog.windowTitle(), "Ausdruck läuft....     ");
    std::vector<std::string> lines;
    // The comparison below depends on the order in which findChildren returns the labels, so
    // moving a label in the dialog can upset it.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        lines.push_back(label->text().toStdString());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"DREIECK.GEO", "auf dem Laser",
                                               "an Anschluß /tmp/dreieck.pdf", "Gedruckt wird"}));
    EXPECT_FALSE(dialog.Cancelled());
    QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
    // The click is remembered, so a job that asks later still learns of it.
    EXPECT_TRUE(dialog.Cancelled());
    dialog.Hide();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
