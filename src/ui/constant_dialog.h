#pragma once
// EINGABE_KONST: one number typed into box 101, for the fixed length of a segment. The
// command checks the value itself.

#include <cstddef>
#include <string>

#include "ui/dialog_base.h"

class QLineEdit;

class TConstantDialog : public TDialogBase {
    Q_OBJECT

  public:
    // The box takes at most bufferSize − 1 characters.
    TConstantDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                    const std::string& caption, const std::string& text, std::size_t bufferSize);

    // After OK, the typed text with commas turned into points.
    const std::string& Result() const { return result_; }

  protected:
    void ButtonPressed(int id) override;

  private:
    QLineEdit* box_;
    std::size_t bufferSize_;
    std::string result_;
};

// Commands 128: on OK the buffer holds the typed text with points; on Cancel it is unchanged.
// Returns IDOK or IDCANCEL.
int RunConstantDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                      const std::string& caption, std::string& buffer, std::size_t bufferSize);
