/*
 * Lets the user pick a printer and set scale, margin, placement and description, then writes the
 * choice to the selection and the settings. The constructor fills the controls from the current
 * values and gives them the numbers by which the other methods find them again. ButtonPressed
 * sends Okay, print and preview through StoreChoice, which keeps the dialog open on a refused
 * value. Page setup and preview are left to the callbacks, which get the name of the printer shown
 * in the list.
 */
#include "print/printer_setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/strings.h"
#include "print/print_options.h"
#include "print/printer_selection.h"
#include "settings/display_settings.h"

namespace {

enum : int {
    printerOptionsCommand = 105,
    printerList = 100,
    setupButton = 101,
    fitCheck = 910,
    centreCheck = 911,
    descriptionCheck = 912,
    previewButton = 913,
    previewText = 1735,
    attentionCaption = 528,
    textCapacity = 255,
};

}  // namespace

TPrinterSetupDialog::TPrinterSetupDialog(const TDialogEnv& env, QWidget* parent,
                                         const TPrinter& printer, TPrinterSelection& selection,
                                         TDisplaySettings& settings,
                                         std::function<void(const std::string&)> setupPrinter,
                                         std::function<bool(const std::string&)> preview)
    : TDialogBase(env, printerOptionsCommand, parent),
      selection_(selection),
      settings_(settings),
      setupPrinter_(std::move(setupPrinter)),
      preview_(std::move(preview)) {
    setWindowTitle(QStringLiteral("Drucker-Optionen"));
    auto* list = new QComboBox(this);
    Number(list, printerList);
    for (const TPrinterEntry& entry : printer.Printers()) {
        const std::string shown =
            entry.port.empty() ? entry.name : entry.name + " an " + entry.port;
        // The visible text may carry the port, so the plain name goes along as item data;
        // ChosenPrinter and the search below rely on it.
        list->addItem(QString::fromStdString(shown), QString::fromStdString(entry.name));
    }
    // findData gives -1 when the selected printer is no longer listed; the first entry is then
    // shown instead.
    list->setCurrentIndex(std::max(0, list->findData(QString::fromStdString(selection.Current()))));
    auto* listLabel = new QLabel(QStringLiteral("Verfügbare Drucker:"), this);
    listLabel->setBuddy(list);

    auto* boxes = new QGridLayout;
    const std::pair<int, const char*> edits[] = {
        {idScaleEdit, "Skalierungsfaktor:"},
        {idMarginEdit, "Rel. Randbreite :"},
    };
    // Runs parallel to edits: index 0 is the scale, index 1 the margin, and i is also the grid
    // row.
    const double values[] = {settings.printScale, settings.printMargin};
    for (int i = 0; i < 2; ++i) {
        auto* edit =
            new QLineEdit(QString::fromStdString(FormatPrintOption(values[i])).trimmed(), this);
        Number(edit, edits[i].first);
        edit->setMaxLength(textCapacity);
        edit->setAlignment(Qt::AlignRight);
        auto* label = new QLabel(QString::fromUtf8(edits[i].second), this);
        label->setBuddy(edit);
        boxes->addWidget(label, i, 0);
        boxes->addWidget(edit, i, 1);
    }

    // Fitting centres too, so the two exclude each other; neither is the true size from the
    // corner.
    auto* fit = new QCheckBox(QStringLiteral("An Seite anpassen"), this);
    auto* centre = new QCheckBox(QStringLiteral("Zentrieren"), this);
    auto* description = new QCheckBox(QStringLiteral("Konstruktionsbeschreibung mitdrucken"), this);
    Number(fit, fitCheck);
    Number(centre, centreCheck);
    Number(description, descriptionCheck);
    // The boxes get their state before the handlers are connected, so loading the settings does
    // not trigger them.
    fit->setChecked(settings.printPlacement == 1);
    centre->setChecked(settings.printPlacement == 2);
    description->setChecked(settings.printDescription);
    // Only switching on acts on the other box. Switching off leaves it alone, so both can be off,
    // and the two handlers cannot call each other endlessly.
    connect(fit, &QCheckBox::toggled, centre, [centre](bool on) {
        if (on) {
            centre->setChecked(false);
        }
    });
    connect(centre, &QCheckBox::toggled, fit, [fit](bool on) {
        if (on) {
            fit->setChecked(false);
        }
    });
    boxes->addWidget(fit, 2, 0, 1, 2);
    boxes->addWidget(centre, 3, 0, 1, 2);
    boxes->addWidget(description, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("&Okay"), true));
    buttons->addWidget(AddButton(idPrintButton, QStringLiteral("&Drucken")));
    // Tests the member, since the constructor's parameter has been moved from.
    if (preview_) {
        buttons->addWidget(AddButton(previewButton, QString::fromStdString(LoadText(previewText))));
    }
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("&Abbrechen")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    auto* choice = new QHBoxLayout;
    choice->addWidget(list, 1);
    choice->addWidget(AddButton(setupButton, QStringLiteral("Drucker &einrichten...")));
    layout->addLayout(choice);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
}

// With no printers in the list the current data is empty, and so is the returned name.
std::string TPrinterSetupDialog::ChosenPrinter() const {
    return Control<QComboBox>(printerList)->currentData().toString().toStdString();
}

bool TPrinterSetupDialog::StoreChoice() {
    // The printer is taken over before the numbers are checked, so it stays chosen even when a
    // value is refused. A name that has left the printer list meanwhile changes nothing.
    selection_.Choose(ChosenPrinter());
    const TPrintOptionsCheck check =
        StorePrintOptions(Control<QLineEdit>(idScaleEdit)->text().toStdString(),
                          Control<QLineEdit>(idMarginEdit)->text().toStdString(), settings_);
    // check.control is 905 or 908 here, both of them line edits, so the cast to QLineEdit fits.
    if (!check.ok) {
        MessageByNumber(Messages(), check.message, attentionCaption, MB_OK | MB_ICONSTOP);
        Control<QLineEdit>(check.control)->setFocus();
        return false;
    }
    // Reached only with both numbers valid. The values 1, 2 and 0 match those the constructor
    // reads, and DrawPrintPages casts them to TPagePlacement.
    settings_.printPlacement = Control<QCheckBox>(fitCheck)->isChecked()      ? 1
                               : Control<QCheckBox>(centreCheck)->isChecked() ? 2
                                                                              : 0;
    settings_.printDescription = Control<QCheckBox>(descriptionCheck)->isChecked();
    return true;
}

void TPrinterSetupDialog::ButtonPressed(int id) {
    switch (id) {
        case setupButton:
            if (setupPrinter_) {
                // Works on the printer shown in the list without storing it, so cancelling
                // afterwards leaves the selection as it was.
                setupPrinter_(ChosenPrinter());
            }
            return;
        case previewButton:
            // The callback gets only the printer name, so the options must be stored first; they
            // stay stored even if the dialog is then cancelled. When printing is wanted the dialog
            // ends as if its own print button had been pressed, otherwise it stays open.
            if (StoreChoice() && preview_ && preview_(ChosenPrinter())) {
                EndDialog(idPrintButton);
            }
            return;
        case IDOK:
        case idPrintButton:
            if (StoreChoice()) {
                // The button number becomes the dialog's result, which lets the caller tell 903
                // from a plain Okay.
                EndDialog(id);
            }
            return;
        default:
            TDialogBase::ButtonPressed(id);
    }
}
