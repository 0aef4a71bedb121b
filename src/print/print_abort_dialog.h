/*
 * Serves PrintDrawing as its TPrintProgress, so that the printing code needs to know nothing of
 * Qt.
 */
#pragma once
// DRUCK_ABBRUCH: shown while a job runs; "Abbrechen" cancels it.

#include <QDialog>

#include "print/print_drawing.h"

class QLabel;

class TPrintAbortDialog : public QDialog, public TPrintProgress {
    Q_OBJECT

  public:
    explicit TPrintAbortDialog(QWidget* parent);

    void Show(const std::string& title, const std::string& printer,
              const std::string& port) override;
    bool Cancelled() override;
    void Hide() override;

  private:
    QLabel* title_;
    QLabel* printer_;
    QLabel* port_;
    // Set by the button's click and kept until the next Show clears it.
    bool cancelled_ = false;
};
