#pragma once
// MAIN_DLG: the installation directory (box 104), "Starten" (4) runs the installation,
// "Beenden" (2) ends the program. After a failed attempt the dialog stays open.

#include <QDialog>

class QLineEdit;
class TInstaller;

class TMainDlg : public QDialog {
    Q_OBJECT
  public:
    TMainDlg(TInstaller& installer, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Start();

    TInstaller& installer_;
    QLineEdit* directory_;
};
