/*
 * Shows a single button and reports its press through a callback; the window does not close or
 * hide itself.
 */
#include "ui/ready_dialog.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"

namespace {

constexpr int kReadyButton = 181;

}  // namespace

TReadyDialog::TReadyDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                           std::function<void(int message)> sendMessage)
    : TDialogBase(env, helpContext, parent), sendMessage_(std::move(sendMessage)) {
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AddButton(kReadyButton, QStringLiteral("&Okay, fertig !"), true));
}

void TReadyDialog::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

// Other numbers are dropped instead of going to the base class. With an empty callback the press
// does nothing.
void TReadyDialog::ButtonPressed(int id) {
    if (id == kReadyButton && sendMessage_) {
        sendMessage_(UM_READY);
    }
}

void TReadyDialog::closeEvent(QCloseEvent* event) {
    // An ignored close event makes Qt keep the window open.
    event->ignore();
}
