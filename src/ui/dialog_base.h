#pragma once
// The base of the program's dialogs: controls found by their documented numbers, buttons that
// report their number, F1 for the help topic of the command that opened the dialog, message
// boxes through the platform interface, and a modal run that returns the ending button.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TMessageBox;

// What every dialog needs of the program around it.
struct TDialogEnv {
    // Null: the dialog shows its own Qt message boxes.
    TMessageBox* messages = nullptr;
    // Shows the help topic of a context number; the main window routes it to its help. Empty:
    // F1 does nothing.
    std::function<void(int context)> help;
};

class TDialogBase : public QDialog {
    Q_OBJECT

  public:
    // helpContext is the command that opened the dialog (the command mode while it is open).
    TDialogBase(const TDialogEnv& env, int helpContext, QWidget* parent);
    ~TDialogBase() override;

    // Runs modally; the number of the button that ended the dialog (IDOK, IDCANCEL, …).
    int Execute();

    template <class T>
    T* Control(int id) const {
        return findChild<T*>(ControlName(id));
    }
    // The object name that carries a control's number.
    static QString ControlName(int id);
    int HelpContext() const { return helpContext_; }

  protected:
    static void Number(QWidget* control, int id);
    // A push button with its number; a press calls ButtonPressed(id).
    QPushButton* AddButton(int id, const QString& text, bool isDefault = false);
    // The default ends the dialog with IDOK or IDCANCEL and ignores other buttons.
    virtual void ButtonPressed(int id);
    void EndDialog(int id);

    TMessageBox& Messages();
    int Message(const std::string& text, const std::string& caption, unsigned type);
    void Beep();
    // Text for a file that cannot hold every character of it: the first such character is
    // marked in the box and a message says so, so that the file keeps what the user saw. True
    // when the text was refused.
    bool RefuseMisfit(QLineEdit* box);
    bool RefuseMisfit(QPlainTextEdit* box);

    void keyPressEvent(QKeyEvent* event) override;
    // Escape and the window's close box act as button 2.
    void reject() override;

  private:
    TDialogEnv env_;
    int helpContext_;
    std::unique_ptr<TMessageBox> ownMessages_;
};
