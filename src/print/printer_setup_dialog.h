#pragma once
// DRUCKER_SETUP: the printer choice with the driver's set-up, the scale factor and the margin.

#include <functional>
#include <string>

#include "ui/dialog_base.h"

class TPrinter;
class TPrinterSelection;
struct TDisplaySettings;

class TPrinterSetupDialog : public TDialogBase {
    Q_OBJECT

  public:
    // setupPrinter shows the set-up of the named printer ("Drucker &einrichten..."), preview
    // the pages as they would print on it, true when printing is to follow.
    TPrinterSetupDialog(const TDialogEnv& env, QWidget* parent, const TPrinter& printer,
                        TPrinterSelection& selection, TDisplaySettings& settings,
                        std::function<void(const std::string&)> setupPrinter,
                        std::function<bool(const std::string&)> preview = {});

  protected:
    void ButtonPressed(int id) override;

  private:
    std::string ChosenPrinter() const;
    // The printer and the options as the dialog shows them; false after the message on a
    // refused value.
    bool StoreChoice();

    TPrinterSelection& selection_;
    TDisplaySettings& settings_;
    std::function<void(const std::string&)> setupPrinter_;
    std::function<bool(const std::string&)> preview_;
};
