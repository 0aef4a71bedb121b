#pragma once
// "Druckvorschau": the pages as the chosen printer will get them, in Qt's preview, with
// "&Drucken" and "Schließen".

#include <QDialog>

class QPrinter;
class QPrintPreviewWidget;
class TDrawing;

class TPrintPreview : public QDialog {
    Q_OBJECT

  public:
    // printer gives paper, orientation and resolution; the pages are those of a print job.
    TPrintPreview(QWidget* parent, QPrinter& printer, TDrawing& drawing);

    enum : int { printChosen = 903 };

  private:
    QPrintPreviewWidget* preview_;
};
