#pragma once
// OPTIONEN: the display settings that have no other dialog. Boxes 401 to 406, check boxes
// 407, 408 and 410, buttons 235 and 236 load the STANDARD and USER sets, 237 saves the live
// values as USER. The load buttons and every value stored before a refused one change the live
// settings at once, whichever button ends the dialog.

#include <string>

#include "ui/dialog_base.h"

struct TDisplaySettings;
struct TOptionsForm;

class TOptionsDialog : public TDialogBase {
    Q_OBJECT

  public:
    TOptionsDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                   const std::string& iniPath, TDisplaySettings& settings);

  protected:
    void ButtonPressed(int id) override;

  private:
    void Fill();
    TOptionsForm Form() const;
    // The refused box takes the focus.
    void FocusRefused(int control);

    std::string iniPath_;
    TDisplaySettings& settings_;
};

// Menu command 231 "&Einstellungen ...". Returns IDOK or IDCANCEL; the caller then redraws
// with the settings as they are.
int RunOptionsDialog(const TDialogEnv& env, QWidget* parent, const std::string& iniPath,
                     TDisplaySettings& settings);
