/*
 * Drives PrintDrawing without a real printer and checks what it asks of its partners. TFakePrinter
 * hands out a TPageDC that records mapping, clip and drawing calls, TFakeProgress plays the abort
 * dialog, and TQueuedBox collects the messages. The tests set switches on these fakes, run a job
 * and then compare the result code, the counts of ended and aborted jobs, the status texts and the
 * state left in the drawing's output. That state is shared between the drawing and the page, so it
 * has to be back to normal after the job.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/model_fixture.h"
#include "model/segment.h"
#include "platform/printer.h"
#include "print/print_drawing.h"
#include "support/queued_box.h"

namespace {

// A 300-dpi A4 page that records the mapping and what is drawn, and whether the print-style
// switches were on meanwhile.
class TPageDC : public TRecordingDC {
  public:
    // Keeps a reference to the drawing's output state, which must outlive the page.
    explicit TPageDC(const TOutputState& output) : output_(output) {}
    bool SetMapping(TPoint wo, TSize we, TPoint vo, TSize ve) override {
        // All eight numbers in one vector in the order of the arguments, so that a test can
        // compare them at once. The vector stays empty until the first call, which SetClipRect
        // relies on.
        mapping = {wo.x, wo.y, we.cx, we.cy, vo.x, vo.y, ve.cx, ve.cy};
        return true;
    }
    void SetClipRect(const TRect& r) override {
        clip = r;
        // The clip is given in printer pixels, so it has to be set while no mapping is in force.
        clipBeforeMapping = mapping.empty();
    }
    void LineTo(int x, int y) override {
        TRecordingDC::LineTo(x, y);
        // Overwritten by each line, so it tells the style of the last one drawn. The base class
        // call before it keeps the line in the record.
        printStyleWhileDrawing = output_.printStyleLines && output_.printStyleCircles;
    }
    int DeviceCaps(TDeviceCap cap) const override {
        // 2480 × 3508 pixels at 300 dpi are A4 in portrait. Whatever else is asked for answers 0,
        // so the expected mapping rests on these four values.
        switch (cap) {
            case TDeviceCap::HorzRes:
                return 2480;
            case TDeviceCap::VertRes:
                return 3508;
            case TDeviceCap::LogPixelsX:
            case TDeviceCap::LogPixelsY:
                return 300;
            default:
                return 0;
        }
    }
    std::vector<int> mapping;
    TRect clip;
    bool clipBeforeMapping = false;
    bool printStyleWhileDrawing = false;

  private:
    const TOutputState& output_;
};

class TFakePrinter : public TPrinter {
  public:
    explicit TFakePrinter(const TOutputState& output) : dc(output) {}
    std::vector<TPrinterEntry> Printers() const override {
        // The names a request can be matched with; a name that is not listed counts as a printer
        // that is gone.
        return {{"Laser", true, false, {}}, {"PDF-Datei", false, true, {}}};
    }
    TDC* BeginJob(const std::string& name, const std::string& title,
                  const std::string& pdf) override {
        // Recorded before the outcome is decided, so a filled job means that a start was tried,
        // even a failed one.
        job = {name, title, pdf};
        // The page belongs to the fake; the caller gets a bare pointer and must not delete it.
        return startFails ? nullptr : &dc;
    }
    bool EndJob() override {
        // Counted even if sending then fails, so a failed job is one that was ended and not
        // aborted.
        ++ended;
        return sendSucceeds;
    }
    void AbortJob() override { ++aborted; }

    TPageDC dc;
    std::vector<std::string> job;
    bool startFails = false;
    bool sendSucceeds = true;
    int ended = 0, aborted = 0;
};

class TFakeProgress : public TPrintProgress {
  public:
    void Show(const std::string& t, const std::string& p, const std::string& port) override {
        shown = {t, p, port};
    }
    // pressWhen is tested before it is called, because calling an empty std::function throws.
    bool Cancelled() override { return cancel || (pressWhen && pressWhen()); }
    void Hide() override { hidden = true; }
    std::vector<std::string> shown;
    bool cancel = false;
    // "Abbrechen" is pressed once this holds.
    std::function<bool()> pressWhen;
    bool hidden = false;
};

struct PrintJob : TModelFixture, testing::Test {
    // ctx comes from the base class TModelFixture and so exists before the printer takes its
    // reference.
    TFakePrinter printer{ctx.output};
    TFakeProgress progress;
    TQueuedBox box;
    std::vector<std::string> status;
    TPrintRequest request;

    PrintJob() {
        // Hidden points, so that the lines recorded on the page come from the segment.
        auto* a = Point(100, 100, false);
        auto* b = Point(300, 100, false);
        Make<TSegment>(a->Number(), b->Number(), true);
        request.printerName = "Laser";
        request.port = "lpt1";
        request.pdfPath = "/tmp/figur.pdf";
        request.title = "FIGUR.GEO";
        request.progress = &progress;
        request.showStatus = [this](const std::string& s) { status.push_back(s); };
    }
};

TEST_F(PrintJob, OnePageWithTheMappingAndPrintStyle) {
    settings.printMargin = 10;
    EXPECT_EQ(PrintDrawing(drawing, printer, request, box), TPrintResult::Printed);
    EXPECT_EQ(printer.job, (std::vector<std::string>{"Laser", "FIGUR.GEO", "/tmp/figur.pdf"}));
    EXPECT_EQ(printer.ended, 1);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(progress.shown, (std::vector<std::string>{"FIGUR.GEO", "Laser", "lpt1"}));
    EXPECT_TRUE(progress.hidden);
    // The two texts in this order: one while the job runs, the other once the program is back in
    // its normal mode.
    EXPECT_EQ(status, (std::vector<std::string>{"Ausdruck läuft ....... ", "Zugmodus"}));

    // 3125 / 1000 are the 3.125 printer pixels for a screen pixel. The origin is 10 per cent of
    // the width, 248 of 2480, and of the upper half of the page, 175 of 1754.
    EXPECT_EQ(printer.dc.mapping, (std::vector<int>{0, 0, 1000, 1000, 248, 175, 3125, 3125}));
    // The same margins on the far side: 2480 − 248 = 2232 and 1754 − 175 = 1579.
    EXPECT_EQ(printer.dc.clip, (TRect{248, 175, 2232, 1579}));
    EXPECT_TRUE(printer.dc.clipBeforeMapping);
    // The segment went to the page in print style; afterwards the screen style is back.
    EXPECT_FALSE(printer.dc.Only("LineTo").empty());
    EXPECT_TRUE(printer.dc.printStyleWhileDrawing);
    EXPECT_FALSE(ctx.output.printStyleLines || ctx.output.printStyleCircles);
    // The page belongs to the printer, so the output must not go on pointing to it after the job.
    EXPECT_EQ(ctx.output.dc, nullptr);
    EXPECT_FALSE(ctx.output.clipBox.has_value());
}

TEST_F(PrintJob, PrinterThatCannotBeUsedGives568) {
    // Shared by both ways of having no printer. It empties the box at the end, so that each use
    // again expects exactly one message.
    const auto expectNoPrinter = [&](const char* what) {
        ASSERT_EQ(box.shown.size(), 1u) << what;
        EXPECT_EQ(box.shown[0].text,
                  "Es ist kein Drucker angeschlossen bzw.\nder Drucker konnte nicht korrekt "
                  "initialisiert werden.")
            << what;
        EXPECT_EQ(box.shown[0].caption, "Drucker-Fehler !");
        EXPECT_EQ(box.shown[0].type, MB_OK | MB_ICONSTOP);
        EXPECT_EQ(printer.ended, 0);
        EXPECT_TRUE(printer.dc.calls.empty());
        box.shown.clear();
    };
    request.printerName = "Entfernt";
    EXPECT_EQ(PrintDrawing(drawing, printer, request, box), TPrintResult::NoPrinter);
    expectNoPrinter("printer gone");
    // The name was looked up in the list first; BeginJob was not even called.
    EXPECT_TRUE(printer.job.empty());

    request.printerName = "Laser";
    printer.startFails = true;
    EXPECT_EQ(PrintDrawing(drawing, printer, request, box), TPrintResult::NoPrinter);
    expectNoPrinter("job does not start");
    // The normal status has to return on this early way out as well.
    EXPECT_EQ(status.back(), "Zugmodus");
}

TEST_F(PrintJob, CancelledAndFailedJobsAreReported) {
    // The button counts as pressed from the start, so the job has to be dropped with AbortJob and
    // must not reach EndJob.
    progress.cancel = true;
    EXPECT_EQ(PrintDrawing(drawing, printer, request, box), TPrintResult::Cancelled);
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_EQ(printer.ended, 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              "'FIGUR.GEO' wurde nicht gedruckt,\nweil der Ausdruck abgebrochen wurde.");
    EXPECT_EQ(box.shown[0].caption, "Achtung !");

    progress.cancel = false;
    printer.sendSucceeds = false;
    EXPECT_EQ(PrintDrawing(drawing, printer, request, box), TPrintResult::Failed);
    // The box is not emptied in between, so the second message stands at index 1.
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[1].text,
              "'FIGUR.GEO' wurde nicht gedruckt,\nweil ein Druckerfehler aufgetreten ist.");
    EXPECT_TRUE(progress.hidden);
    EXPECT_EQ(status.back(), "Zugmodus");
}

TEST_F(PrintJob, CancelIsHonouredBetweenObjects) {
    // With the segment of the fixture at y = 100 there are now three, at three different heights.
    for (const double y : {200.0, 300.0}) {
        auto* a = Point(100, y, false);
        auto* b = Point(300, y, false);
        Make<TSegment>(a->Number(), b->Number(), true);
    }
    // Pressed as soon as the first segment is on the page.
    progress.pressWhen = [this] { return !printer.dc.Only("LineTo").empty(); };
    EXPECT_EQ(PrintDrawing(drawing, printer, request, box), TPrintResult::Cancelled);
    EXPECT_EQ(printer.aborted, 1);
    // Without any line the loop below would have nothing to check and would pass.
    ASSERT_FALSE(printer.dc.Only("LineTo").empty());
    for (const auto& call : printer.dc.calls) {
        if (call.op == "LineTo" || call.op == "MoveTo") {
            // The fake records the mapping without applying it, so the heights are still drawing
            // units. A 200 or 300 here would mean that the job did not ask between two segments.
            EXPECT_EQ(call.args[1], 100) << "a later segment was drawn";
        }
    }
}

}  // namespace
