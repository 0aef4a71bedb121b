/*
 * Shows the current values of two terms in a window that is hidden and shown again instead of
 * being destroyed. Showing and hiding both go through ShowTermValues, which keeps shown_ in step
 * with the window and tells the main window to repaint. The end button and the close box therefore
 * call it too, and UpdateTermValues uses it to hide the window when nothing is left to show.
 */
#include "ui/term_values_dialog.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "construct/dialog_rules_term.h"
#include "platform/messagebox.h"
#include "platform/qt/screen_fit.h"
#include "terms/term.h"

namespace {

constexpr int kFirstBox = 101;
constexpr int kSecondBox = 102;
constexpr int kEndButton = 100;
constexpr int kRepaint = 95;

}  // namespace

TTermValuesDialog::TTermValuesDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                     const TTermDrawing& drawing, TTerm& first, TTerm& second,
                                     TTermValuesLinks links)
    : TDialogBase(env, helpContext, parent),
      drawing_(drawing),
      terms_{&first, &second},
      links_(std::move(links)),
      boxes_{new QLineEdit(this), new QLineEdit(this)} {
    setWindowTitle(QStringLiteral("Term-Werte"));
    setModal(false);
    Number(boxes_[0], kFirstBox);
    Number(boxes_[1], kSecondBox);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("1. Term  :"), boxes_[0]);
    form->addRow(QStringLiteral("2. Term  :"), boxes_[1]);
    for (QLineEdit* box : boxes_) {
        box->setReadOnly(true);
    }
    layout->addLayout(form);
    layout->addWidget(AddButton(kEndButton, QStringLiteral("Beenden")), 0, Qt::AlignHCenter);
}

void TTermValuesDialog::Send(int command) {
    if (links_.sendCommand) {
        links_.sendCommand(command);
    }
}

void TTermValuesDialog::ShowTermValues(bool show) {
    if (show) {
        // A window already shown skips the repaint and the focus change, so repeated calls just
        // refresh the values.
        if (!shown_) {
            shown_ = true;
            TDialogBase::show();
            Send(kRepaint);
            if (links_.focusMainWindow) {
                links_.focusMainWindow();
            }
        }
        UpdateTermValues();
    } else if (shown_) {
        shown_ = false;
        hide();
        Send(kRepaint);
    }
}

void TTermValuesDialog::UpdateTermValues() {
    for (int i = 0; i < 2; ++i) {
        boxes_[i]->setText(QString::fromStdString(WatchedValueText(*terms_[i], drawing_)));
    }
    // Hiding does not call back into this method, so the two cannot recurse. Asking to show the
    // window while both terms are empty opens it and hides it again at once.
    if (terms_[0]->Status() == tsEmpty && terms_[1]->Status() == tsEmpty) {
        ShowTermValues(false);
    }
}

void TTermValuesDialog::PlaceAtTopRight(const QRect& mainFrame, int captionHeight) {
    mainFrame_ = mainFrame;
    captionHeight_ = captionHeight;
    Place();
}

void TTermValuesDialog::Place() {
    if (!mainFrame_) {
        return;
    }
    // QRect::right() is the last pixel inside, hence the + 1. A frame from 0 to 999 and a dialog
    // 200 wide give x = 1000 - 200 - 15 = 785.
    move(mainFrame_->right() + 1 - frameGeometry().width() - 15,
         mainFrame_->top() + captionHeight_ + 15);
    KeepOnScreen(*this);
}

void TTermValuesDialog::showEvent(QShowEvent* event) {
    TDialogBase::showEvent(event);
    Place();
}

void TTermValuesDialog::ButtonPressed(int id) {
    // "Beenden", Escape and the close box all only hide the window.
    if (id == kEndButton || id == IDCANCEL) {
        ShowTermValues(false);
    }
}

void TTermValuesDialog::closeEvent(QCloseEvent* event) {
    if (mainWindowClosing_) {
        TDialogBase::closeEvent(event);
        return;
    }
    // Ignoring the event stops Qt from closing the window, so the hiding can run through
    // ShowTermValues.
    event->ignore();
    ShowTermValues(false);
}
