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
    // setupPrinter shows the set-up of the named printer ("Drucker &einrichten...").
    TPrinterSetupDialog(const TDialogEnv& env, QWidget* parent, const TPrinter& printer,
                        TPrinterSelection& selection, TDisplaySettings& settings,
                        std::function<void(const std::string&)> setupPrinter);

  protected:
    void ButtonPressed(int id) override;

  private:
    std::string ChosenPrinter() const;

    TPrinterSelection& selection_;
    TDisplaySettings& settings_;
    std::function<void(const std::string&)> setupPrinter_;
};
