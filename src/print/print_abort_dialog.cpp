/*
 * Shows title, printer and port of the running job and collects the user's wish to cancel. The job
 * runs in the same thread, so the dialog is shown without a nested exec loop and gets its events
 * only when Show or Cancelled pumps them. A click merely sets cancelled_, which the printing code
 * reads through Cancelled.
 */
#include "print/print_abort_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "platform/qt/title_space.h"
#include "print/print_texts.h"
#include "ui/dialog_base.h"

TPrintAbortDialog::TPrintAbortDialog(QWidget* parent)
    : QDialog(parent),
      title_(new QLabel(this)),
      printer_(new QLabel(this)),
      port_(new QLabel(this)) {
    setWindowTitle(QString::fromUtf8(abortCaptionText));
    KeepWideForTitle(*this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* cancel = new QPushButton(QString::fromUtf8(abortCancelText), this);
    cancel->setObjectName(TDialogBase::ControlName(IDCANCEL));
    // The click does not close the dialog or stop the job; the caller finds the flag at its next
    // Cancelled call and hides the dialog itself.
    connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    auto* layout = new QVBoxLayout(this);
    for (QLabel* label :
         {new QLabel(QString::fromUtf8(abortPrintingText), this), title_, printer_, port_}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

void TPrintAbortDialog::Show(const std::string& title, const std::string& printer,
                             const std::string& port) {
    // A press left over from an earlier job must not cancel this one.
    cancelled_ = false;
    title_->setText(QString::fromStdString(title));
    printer_->setText(QString::fromStdString(AbortPrinterLine(printer)));
    port_->setText(QString::fromStdString(AbortPortLine(port)));
    show();
    // Without this the dialog would not be painted until the first Cancelled call.
    QCoreApplication::processEvents();
}

bool TPrintAbortDialog::Cancelled() {
    // A waiting click is delivered here, so the flag has to be read after the events are
    // processed.
    QCoreApplication::processEvents();
    return cancelled_;
}

void TPrintAbortDialog::Hide() {
    hide();
}
