/*
 * Shows the print job's pages on screen by running the same DrawPrintPages as the real printout.
 * The preview widget asks for the pages through paintRequested, and the handler draws them on the
 * printer object it is given. The result of exec tells the caller whether printing is to follow.
 */
#include "print/print_preview.h"

#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "platform/qt/qt_dc.h"
#include "platform/strings.h"
#include "print/print_page.h"
#include "ui/dialog_base.h"

namespace {

enum : int { previewCaption = 1734 };

}  // namespace

TPrintPreview::TPrintPreview(QWidget* parent, QPrinter& printer, TDrawing& drawing)
    : QDialog(parent), preview_(new QPrintPreviewWidget(&printer, this)) {
    setWindowTitle(QString::fromStdString(LoadText(previewCaption)));
    // This can run more than once, as the widget asks again when it needs new pages. The drawing
    // is captured by reference and must outlive the dialog.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [&drawing](QPrinter* page) {
        TQtDC dc(page);
        if (dc.Valid()) {
            // The empty stop function means the preview cannot be interrupted while it draws.
            DrawPrintPages(drawing, dc, [page] { return page->newPage(); }, {});
            // Drawing has to be finished before the widget can show the recorded pages.
            dc.End();
        }
    });
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    auto* print = new QPushButton(QStringLiteral("&Drucken"), this);
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    print->setObjectName(TDialogBase::ControlName(printChosen));
    close->setObjectName(TDialogBase::ControlName(IDCANCEL));
    print->setDefault(true);
    // done makes exec return 903, whereas reject gives 0.
    connect(print, &QPushButton::clicked, this, [this] { done(printChosen); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(preview_, 1);
    layout->addLayout(buttons);
    resize(600, 760);
}
