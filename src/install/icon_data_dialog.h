#pragma once
// ICON_DATA as a dialog: the controls forward their events to TIconData and show its state.

#include <QDialog>

class QLineEdit;
class QListWidget;
class QRadioButton;
class TIconData;

class TIconDataDialog : public QDialog {
    Q_OBJECT
  public:
    TIconDataDialog(TIconData& model, QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Sync();
    void Create();

    TIconData& model_;
    QRadioButton* existing_;
    QRadioButton* fresh_;
    QListWidget* list_;
    QLineEdit* name_;
    bool syncing_ = false;
};
