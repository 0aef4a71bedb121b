/*
 * Edits the texts of both terms and hands them to ParseWatchedTerms when the user confirms. The
 * boxes start from the current terms, and an event filter keeps track of which box receives picked
 * references. Confirming either ends the dialog and tells the main window through the links, or
 * leaves it open with the faulty part selected.
 */
#include "ui/watched_terms_dialog.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "construct/dialog_rules_term.h"
#include "platform/messagebox.h"
#include "terms/term.h"
#include "ui/insert_reference.h"

namespace {

constexpr int kFirstBox = 120;
constexpr int kSecondBox = 121;
constexpr int kClearButton = 122;

}  // namespace

TWatchedTermsDialog::TWatchedTermsDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                         TTermDrawing& drawing, TTerm& first, TTerm& second,
                                         TWatchedTermsLinks links)
    : TDialogBase(env, helpContext, parent),
      drawing_(drawing),
      first_(first),
      second_(second),
      links_(std::move(links)),
      boxes_{new QLineEdit(this), new QLineEdit(this)},
      target_(boxes_[0]) {
    setWindowTitle(QStringLiteral("Termeingabe"));
    setModal(false);
    Number(boxes_[0], kFirstBox);
    Number(boxes_[1], kSecondBox);
    TTerm* terms[] = {&first_, &second_};
    for (int i = 0; i < 2; ++i) {
        // The limit is set before the text, so it applies to the initial text as well as to
        // typing.
        boxes_[i]->setMaxLength(static_cast<int>(kTermBoxLimit));
        boxes_[i]->setText(QString::fromStdString(WatchedTermText(*terms[i], drawing_)));
        boxes_[i]->installEventFilter(this);
    }

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("1. Term :"), boxes_[0]);
    form->addRow(QStringLiteral("2. Term :"), boxes_[1]);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("Okay"), true));
    buttons->addWidget(AddButton(kClearButton, QStringLiteral("Terme löschen")));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Abbrechen")));
    layout->addLayout(buttons);
    boxes_[0]->setFocus();
}

int TWatchedTermsDialog::TargetBox() const {
    return target_ == boxes_[0] ? kFirstBox : kSecondBox;
}

void TWatchedTermsDialog::InsertReference(TClipboard& clipboard, const std::string& text) {
    PasteReference(clipboard, *target_, text);
}

bool TWatchedTermsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only gaining focus changes the target. When focus goes to a button or to the drawing,
    // target_ stays on the box used last, which is where InsertReference must paste.
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* box : boxes_) {
            if (watched == box) {
                target_ = box;
            }
        }
    }
    return TDialogBase::eventFilter(watched, event);
}

void TWatchedTermsDialog::ButtonPressed(int id) {
    switch (id) {
        case IDOK:
            Okay();
            break;
        case kClearButton:
            // Empties the boxes only; the terms themselves stay as they are until Okay parses the
            // empty texts.
            boxes_[0]->clear();
            boxes_[1]->clear();
            boxes_[0]->setFocus();
            break;
        case IDCANCEL:
            if (links_.postCommand) {
                links_.postCommand(95);
            }
            EndDialog(IDCANCEL);
            break;
        default:
            break;
    }
}

void TWatchedTermsDialog::Okay() {
    const TWatchedInput input =
        ParseWatchedTerms(drawing_, first_, second_, boxes_[0]->text().toStdString(),
                          boxes_[1]->text().toStdString());
    // failed is 0 on success, otherwise the 1-based number of the box at fault. The selection is
    // an end position turned into a length: 3 to 7 selects 4 characters. The dialog stays open for
    // another try.
    if (input.failed != 0) {
        QLineEdit* box = boxes_[input.failed - 1];
        box->setSelection(input.selection.start, input.selection.end - input.selection.start);
        Message(input.errorText, "Term-Fehler !", MB_OK | MB_ICONSTOP);
        box->setFocus();
        return;
    }
    if (links_.postCommand) {
        links_.postCommand(240);
    }
    EndDialog(IDOK);
    // links_ is still read after EndDialog, so the dialog object must outlive that call.
    if (links_.sendEscape) {
        links_.sendEscape();
    }
}
