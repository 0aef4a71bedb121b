#pragma once
// CHOOSE_MENU: drop-down list 201 with the standard entry and the menu profiles of the
// settings file. "Okay" makes the selected entry's position the profile number.

#include <string>

#include "ui/dialog_base.h"

struct TDisplaySettings;

class TMenuProfileDialog : public TDialogBase {
    Q_OBJECT

  public:
    TMenuProfileDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                       const std::string& iniPath, TDisplaySettings& settings);

  protected:
    void ButtonPressed(int id) override;

  private:
    TDisplaySettings& settings_;
};

// Returns IDOK, having set profileNumber, or IDCANCEL; applying the profile is the caller's.
int RunMenuProfileDialog(const TDialogEnv& env, QWidget* parent, const std::string& iniPath,
                         TDisplaySettings& settings);
