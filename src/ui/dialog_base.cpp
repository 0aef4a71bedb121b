/*
 * Gives dialogs a common way to number controls, show messages, call help and end. Button clicks,
 * Escape and the close box all reach the virtual ButtonPressed; a derived dialog does its work for
 * OK there and then calls the base, which ends the run with the id that Execute returns. Before
 * that it can call RefuseMisfit to keep the dialog open over text that a file cannot hold.
 */
#include "ui/dialog_base.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <optional>

#include "platform/cp1252.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_message_box.h"
#include "platform/strings.h"
#include "platform/qt/title_space.h"

TDialogBase::TDialogBase(const TDialogEnv& env, int helpContext, QWidget* parent)
    : QDialog(parent), env_(env), helpContext_(helpContext) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    KeepWideForTitle(*this);
}

// Defined here because the unique_ptr member needs the complete TMessageBox, which the header only
// declares.
TDialogBase::~TDialogBase() = default;

int TDialogBase::Execute() {
    return exec();
}

QString TDialogBase::ControlName(int id) {
    return QStringLiteral("ctl%1").arg(id);
}

void TDialogBase::Number(QWidget* control, int id) {
    // Control 306 is named "ctl306", the name that Control() searches for.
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
    // Only the pointer was copied into env_, so the caller's message box must outlive the dialog.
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
        // Accepted even without a help function, so the key does not travel on to a parent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDialogBase::reject() {
    // Replaces QDialog's own reject, so that derived classes see a cancel too. EndDialog uses
    // done(), which does not come back here.
    ButtonPressed(IDCANCEL);
}

namespace {

constexpr int kTextMisfit = 1650;
constexpr int kCaptionInputError = 562;

// Where the first character that a file cannot hold lies in the text, in the UTF-16 units that
// the boxes count.
std::optional<std::pair<int, int>> MisfitRange(const QString& text) {
    const std::string typed = text.toStdString();
    const std::size_t misfit = FirstMisfitCharacter(typed);
    if (misfit == std::string::npos) {
        return std::nullopt;
    }
    // The misfit is counted in characters, the box in UTF-16 units, so the text before and through
    // it is measured. An emoji after "ab" is character 2 but takes two units, giving 2 to 4.
    const auto start = static_cast<int>(QString::fromStdString(Utf8Left(typed, misfit)).size());
    const auto end = static_cast<int>(QString::fromStdString(Utf8Left(typed, misfit + 1)).size());
    return std::pair{start, end};
}

}  // namespace

bool TDialogBase::RefuseMisfit(QLineEdit* box) {
    const auto range = MisfitRange(box->text());
    if (!range) {
        return false;
    }
    // Takes a start and a length, not an end.
    box->setSelection(range->first, range->second - range->first);
    Message(LoadText(kTextMisfit), LoadText(kCaptionInputError), MB_OK | MB_ICONSTOP);
    box->setFocus();
    return true;
}

bool TDialogBase::RefuseMisfit(QPlainTextEdit* box) {
    const auto range = MisfitRange(box->toPlainText());
    if (!range) {
        return false;
    }
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(range->first);
    // KeepAnchor leaves the anchor at the start, which makes the selection; textCursor() gave a
    // copy, so it has to be set back.
    cursor.setPosition(range->second, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    Message(LoadText(kTextMisfit), LoadText(kCaptionInputError), MB_OK | MB_ICONSTOP);
    box->setFocus();
    return true;
}
