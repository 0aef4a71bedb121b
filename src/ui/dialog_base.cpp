#include "ui/dialog_base.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/messagebox.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/title_space.h"

TDialogBase::TDialogBase(const TDialogEnv& env, int helpContext, QWidget* parent)
    : QDialog(parent), env_(env), helpContext_(helpContext) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    KeepWideForTitle(*this);
}

TDialogBase::~TDialogBase() = default;

int TDialogBase::Execute() {
    return exec();
}

QString TDialogBase::ControlName(int id) {
    return QStringLiteral("ctl%1").arg(id);
}

void TDialogBase::Number(QWidget* control, int id) {
    control->setObjectName(ControlName(id));
}

QPushButton* TDialogBase::AddButton(int id, const QString& text, bool isDefault) {
    auto* button = new QPushButton(text, this);
    Number(button, id);
    // Like the old dialogs, a focused button takes Enter; elsewhere the default one does.
    button->setDefault(isDefault);
    connect(button, &QPushButton::clicked, this, [this, id] { ButtonPressed(id); });
    return button;
}

void TDialogBase::ButtonPressed(int id) {
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(id);
    }
}

void TDialogBase::EndDialog(int id) {
    done(id);
}

TMessageBox& TDialogBase::Messages() {
    if (env_.messages != nullptr) {
        return *env_.messages;
    }
    if (!ownMessages_) {
        ownMessages_ = std::make_unique<TQtMessageBox>(this);
    }
    return *ownMessages_;
}

int TDialogBase::Message(const std::string& text, const std::string& caption, unsigned type) {
    return Messages().Show(text, caption, type);
}

void TDialogBase::Beep() {
    Messages().Beep();
}

void TDialogBase::keyPressEvent(QKeyEvent* event) {
    // Controls pass F1 on, so it arrives here from whichever control has the focus.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (env_.help) {
            env_.help(helpContext_);
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDialogBase::reject() {
    ButtonPressed(IDCANCEL);
}
