#pragma once
// COPY_METER: source (201) and target (202) of the file being copied, the bar in control 200
// and the button that cancels after the current file.

#include <QDialog>
#include <QWidget>

#include "install/copy_meter_state.h"
#include "install/copy_progress.h"

class QLineEdit;

// Control 200. The bar lies 4 pixels inside it and is drawn only once bytes were copied.
class TCopyBar : public QWidget {
  public:
    TCopyBar(const TCopyMeterState& state, QWidget* parent);
    void Advanced();
    QRect Bar() const { return rect().adjusted(4, 4, -4, -4); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TCopyMeterState& state_;
    bool drawn_ = false;
};

class TCopyMeter : public QDialog, public TCopyProgress {
    Q_OBJECT
  public:
    TCopyMeter(long total, QWidget* parent);

    void ShowPaths(const std::string& source, const std::string& target) override;
    void AdvanceBar(long n) override;
    void ProcessMessages() override;
    bool CancelRequested() const override { return cancel_; }

  private:
    TCopyMeterState state_;
    QLineEdit* source_;
    QLineEdit* target_;
    TCopyBar* bar_;
    bool cancel_ = false;
};
