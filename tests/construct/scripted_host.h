/*
 * TScriptedHost is the host and its own message box, so a question asked through Messages() ends
 * in Show, which logs it and takes the next answer. Posted commands and the timer callback are
 * merely stored; a test runs them itself, which keeps the order of events fixed.
 * TInteractionFixture joins settings, host, document and interaction and sends mouse events
 * straight to the interaction.
 */
#pragma once
// A host for the interaction that records what the windows were asked to do and answers
// message boxes from a queue.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "construct/host.h"
#include "construct/interaction.h"
#include "files/geo_document.h"
#include "model/model_fixture.h"
#include "platform/messagebox.h"
#include "platform/timer.h"
#include "settings/display_settings.h"

// A timer without a clock: Start keeps the callback, and time passes when a test calls tick. An
// empty tick means stopped, so IsActive needs no flag of its own, and tick must not be called
// then, as an empty std::function throws. A second Start replaces callback and interval.
class TManualTimer : public TTimer {
  public:
    void Start(int intervalMs, std::function<void()> onTick) override {
        interval = intervalMs;
        tick = std::move(onTick);
    }
    void Stop() override { tick = nullptr; }
    bool IsActive() const override { return static_cast<bool>(tick); }
    int interval = 0;
    std::function<void()> tick;
};

class TDpiRecordingDC : public TRecordingDC {
  public:
    // Reports 96 pixels per logical inch; any other capability gives 0, so it cannot serve as a
    // divisor.
    int DeviceCaps(TDeviceCap cap) const override { return cap == TDeviceCap::LogPixelsX ? 96 : 0; }
};

struct TBox {
    std::string text;
    std::string caption;
    unsigned type;
};

class TScriptedHost : public THost, public TMessageBox {
  public:
    void ShowPrompt(int prompt) override { prompts.push_back(prompt); }
    int StatusBarWidth() override { return barWidth; }
    int CoordFieldWidth() override { return coordWidth; }
    bool SetStatusFieldStart(int field, int x) override {
        // Setting a start is what opens a field. Doing it again moves the field and keeps its
        // text.
        fieldStart[field] = x;
        return true;
    }
    bool SetStatusFieldText(int field, std::string_view text) override {
        if (fieldStart.count(field) == 0) {
            return false;
        }
        fieldText[field] = std::string(text);
        return true;
    }
    bool CloseStatusField(int field) override {
        fieldText.erase(field);
        // erase returns the number of removed entries, so closing a field that was not open gives
        // false.
        return fieldStart.erase(field) > 0;
    }
    void SetCursor(TCursorShape shape) override { cursor = shape; }
    TMessageBox& Messages() override { return *this; }
    int ToolbarPage() override { return page; }
    void SetToolbarPage(int p) override { page = p; }
    int ToolbarSelection(int group) override {
        const auto found = selections.find(group);
        // A group without an entry reads as 0, and find avoids creating one just by asking.
        return found == selections.end() ? 0 : found->second;
    }
    void ResetToolButton() override { ++toolResets; }
    void ShowHelp(int context, unsigned command) override { helps.push_back({context, command}); }
    TDC& Screen() override { return dc; }
    void Repaint() override { ++repaints; }
    // Counted apart, so a test can tell whether the background was to be erased.
    void Invalidate(bool erase) override { erase ? ++erasingInvalidates : ++invalidates; }
    void CaptureMouse(bool on) override { captured = on; }
    void PostCommand(int command) override { posted.push_back(command); }
    TTimer& BlinkTimer() override { return timer; }
    void WatchedValuesChanged() override { ++valueUpdates; }

    int Show(const std::string& text, const std::string& caption, unsigned type) override {
        boxes.push_back({text, caption, type});
        // With no answer queued a box returns OK, so plain notices need no preparation. Once
        // answers are queued, each box uses up one in order, notices included.
        if (answers.empty()) {
            return IDOK;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep() override {}

    int barWidth = 700;
    int coordWidth = 150;
    std::map<int, int> fieldStart;
    std::map<int, std::string> fieldText;
    std::vector<int> prompts;
    TCursorShape cursor = TCursorShape::Arrow;
    int page = 1;
    // The down button of each group.
    std::map<int, int> selections;
    int toolResets = 0;
    std::vector<std::pair<int, unsigned>> helps;
    int repaints = 0;
    int invalidates = 0;
    int erasingInvalidates = 0;
    bool captured = false;
    std::vector<int> posted;
    int valueUpdates = 0;
    std::vector<TBox> boxes;
    std::deque<int> answers;
    TDpiRecordingDC dc;
    TManualTimer timer;
};

// A document on an 800 × 600 window with its coordinate system, driven by a scripted host.
struct TInteractionFixture {
    // Members are built from top to bottom and freed in reverse. The document takes the settings,
    // and core takes host and document, so core has to be the last built and the first freed.
    TDisplaySettings settings;
    // Before the document, whose objects erase themselves on the host's context when freed.
    TScriptedHost host;
    TGeoDocument document{settings};
    TInteraction core{host, document};

    TInteractionFixture() { core.SetUp(800, 600); }
    TDrawing& Drawing() { return document.Drawing(); }
    TBasePoint* Point(double x, double y, bool visible = true) {
        // The drawing takes ownership; the returned pointer is valid while the object stays in it.
        return Drawing().Add(std::make_unique<TBasePoint>(Drawing(), x, y, visible));
    }
    void Move(int x, int y, int keys = 0) { core.MouseMove({x, y, keys}); }
    void Press(int x, int y, int keys = 0) { core.LeftDown({x, y, keys}); }
    void Release(int x, int y, int keys = 0) { core.LeftUp({x, y, keys}); }
};
