// Timers, clipboard, vector pictures and the printer list of the Qt layer.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThread>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_svg_picture.h"
#include "platform/qt/qt_timer.h"

namespace {

// Runs the event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true without any
    // event being processed, and one that comes true during the last round still counts although
    // the time is up.
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Without the pause the loop would spin at full load whenever no event is waiting.
        QThread::msleep(1);
    }
    return true;
}

TEST(TQtTimer, TicksUntilStoppedAndMayRestartFromItsTick) {
    TQtTimer timer;
    int ticks = 0;
    int restarted = 0;
    // The second tick calls Start from inside the running callback, which must replace that
    // callback: ticks goes 1, 2 and then stays, while the new callback runs once, sets restarted
    // to 1 and stops the timer.
    timer.Start(5, [&] {
        if (++ticks == 2) {
            timer.Start(5, [&] {
                ++restarted;
                timer.Stop();
            });
        }
    });
    EXPECT_TRUE(timer.IsActive());
    EXPECT_TRUE(WaitFor([&] { return !timer.IsActive(); }, 2000));
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(restarted, 1);
}

TEST(TQtClipboard, TextRoundTripsAndImageComesWithItsPicture) {
    TQtClipboard clipboard;
    ASSERT_TRUE(clipboard.SetText("Größe = 3,5\tcm"));
    EXPECT_EQ(clipboard.Text(), "Größe = 3,5\tcm");

    TBitmap bitmap(3, 2);
    bitmap.SetPixel(2, 1, 0x00FF0000);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    ASSERT_TRUE(clipboard.SetImageAndPicture(bitmap, svg));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    // The one coloured pixel sits in the last column and row, so a flipped or shifted copy would
    // not compare equal.
    EXPECT_EQ(BitmapFromImage(qvariant_cast<QImage>(data->imageData()), QRect(0, 0, 3, 2)), bitmap);
    EXPECT_EQ(data->data("image/svg+xml").toStdString(), svg);
    // The new content replaces the text set above instead of being added to it.
    EXPECT_EQ(clipboard.Text(), "");

    // A missing bitmap fails, but the picture is still handed over.
    EXPECT_FALSE(clipboard.SetImageAndPicture(TBitmap(), svg));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
}

TEST(TQtSvgPicture, KeepsTheSizeInMillimetresAndTheWindowCoordinates) {
    // 640 × 400 window units at 96 dpi: 169.33 mm × 105.83 mm.
    TQtSvgPicture picture({10, 20, 650, 420}, 640 * 25.4 / 96, 400 * 25.4 / 96);
    ASSERT_TRUE(picture.Valid());
    picture.DC().SelectPen({PS_SOLID, 0, RGB(255, 0, 0)});
    picture.DC().MoveTo(10, 20);
    picture.DC().LineTo(650, 420);
    picture.DC().TabbedTextOut(100, 100, "P1");
    const std::string svg = picture.Finish();
    // 640 × 25.4 / 96 is 169.333, written with two decimals.
    EXPECT_NE(svg.find("width=\"169.33mm\""), std::string::npos) << svg.substr(0, 400);
    EXPECT_NE(svg.find("height=\"105.83mm\""), std::string::npos);
    // The window is given by its edges but the viewBox by origin and size: 650 - 10 = 640 and 420
    // - 20 = 400.
    EXPECT_NE(svg.find("viewBox=\"10 20 640 400\""), std::string::npos);
    EXPECT_NE(svg.find(">P1<"), std::string::npos);
}

TEST(TQtPrinter, ListsThePdfEntryLastAndPrintsAPageIntoTheFile) {
    TQtPrinter printer;
    const std::vector<TPrinterEntry> list = printer.Printers();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().name, "PDF-Datei");
    EXPECT_TRUE(list.back().isPdf);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](auto& e) { return e.isDefault; }), 1);

    QTemporaryDir dir;
    const std::string path = dir.filePath("ZEICHNUNG.pdf").toStdString();
    TDC* page = printer.BeginJob("PDF-Datei", "ZEICHNUNG.GEO", path);
    ASSERT_NE(page, nullptr);
    // Only one job may be open at a time, and the refused second one must not disturb the page in
    // use.
    EXPECT_EQ(printer.BeginJob("PDF-Datei", "ZWEITE", path), nullptr);
    // Resolution and size agree: pixels per millimetre from both ways.
    const double perMm = page->DeviceCaps(TDeviceCap::LogPixelsX) / 25.4;
    // The width in pixels divided by pixels per millimetre must give the reported width; one
    // millimetre of tolerance leaves room for rounding.
    EXPECT_NEAR(page->DeviceCaps(TDeviceCap::HorzRes) / perMm,
                page->DeviceCaps(TDeviceCap::HorzSizeMm), 1.0);
    EXPECT_LT(page->DeviceCaps(TDeviceCap::HorzSizeMm), page->DeviceCaps(TDeviceCap::VertSizeMm));
    page->MoveTo(100, 100);
    page->LineTo(1000, 1000);
    ASSERT_TRUE(printer.EndJob());
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is read only after EndJob has finished it; a PDF starts with this signature.
    EXPECT_TRUE(file.read(5) == "%PDF-");

    // The directory "fehlt" was never created, so the file cannot be opened and no job starts.
    EXPECT_EQ(printer.BeginJob("PDF-Datei", "X", dir.filePath("fehlt/X.pdf").toStdString()),
              nullptr);
    EXPECT_EQ(printer.BeginJob("Kein solcher Drucker", "X", path), nullptr);
    // Neither refused BeginJob left a job open, so there is nothing to end.
    EXPECT_FALSE(printer.EndJob());
}

}  // namespace
