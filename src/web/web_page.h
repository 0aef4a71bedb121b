#pragma once
// The drawing window of the web page: the interaction, the command modes and the text output
// of the desktop program on a drawing loaded from a GEO file, painting into an RGBA buffer.
// The page forwards its pointer events and buttons; everything else is the desktop's core.

#include <memory>
#include <string>
#include <vector>

#include "construct/dialogs.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "files/geo_document.h"
#include "model/drawing_terms.h"
#include "platform/messagebox.h"
#include "platform/timer.h"
#include "settings/display_settings.h"
#include "styles/text_output.h"
#include "web/web_dc.h"

class TConstructModes;

// The blink timer of a page that never blinks: the page offers no command that marks objects.
class TIdleTimer : public TTimer {
  public:
    void Start(int, std::function<void()>) override { active_ = true; }
    void Stop() override { active_ = false; }
    bool IsActive() const override { return active_; }

  private:
    bool active_ = false;
};

enum class TPointerKind { Down = 0, Move = 1, Up = 2 };
enum class TReplayStep { First = 0, Back = 1, Forward = 2, Last = 3, End = 4 };

class TWebPage : public THost, public TMessageBox, private TConstructDialogs {
  public:
    TWebPage(int width, int height, TGlyphSource& glyphs);
    ~TWebPage() override;

    // Loads the GEO file; false, with the program's message in Messages(), when it cannot.
    bool Load(const std::string& path);
    bool Loaded() const { return loaded_; }

    // keys holds MK_SHIFT and MK_CONTROL.
    void Pointer(TPointerKind kind, int x, int y, int keys = 0);
    void Replay(TReplayStep step);
    // The replayed object's index, -1 outside the replay.
    int ReplayIndex() const;

    // Draws everything anew where a full repaint is due; true when the buffer changed since
    // the last call.
    bool Frame();
    const TWebDC& Dc() const { return dc_; }

    // Every object's number, class, state and computed values, as JSON.
    std::string ObjectsJson();
    // The construction description, one entry per object behind the coordinate system with
    // its index, and the page's status line, as JSON.
    std::string DescriptionJson();
    std::string StatusJson();
    // The message boxes shown so far, as "caption: text" lines.
    const std::vector<std::string>& MessageLines() const { return messages_; }

    // THost
    void ShowPrompt(int prompt) override;
    int StatusBarWidth() override { return dc_.Width(); }
    int CoordFieldWidth() override { return 150; }
    bool SetStatusFieldStart(int field, int x) override;
    bool SetStatusFieldText(int field, std::string_view text) override;
    bool CloseStatusField(int field) override;
    void SetCursor(TCursorShape shape) override { cursor_ = shape; }
    TMessageBox& Messages() override { return *this; }
    int ToolbarPage() override { return 1; }
    void SetToolbarPage(int) override {}
    int ToolbarSelection(int) override { return 0; }
    void ResetToolButton() override {}
    void ShowHelp(int, unsigned) override {}
    TDC& Screen() override { return dc_; }
    void Repaint() override;
    void Invalidate(bool) override { repaintDue_ = true; }
    void CaptureMouse(bool) override {}
    void PostCommand(int) override {}
    TTimer& BlinkTimer() override { return timer_; }
    void WatchedValuesChanged() override {}

    // TMessageBox
    int Show(const std::string& text, const std::string& caption, unsigned type) override;
    void Beep() override {}

  private:
    // TConstructDialogs: the page opens no dialog, so every one is cancelled.
    bool AskConstant(const std::string&, std::string&, std::size_t) override { return false; }
    bool OpenTermInput(const std::string&, std::string&, TTermRange, double&) override {
        return false;
    }
    void ForgetTermInput() override {}
    void CloseWatchedTerms() override {}
    void InsertReference(const std::string&) override {}
    bool AskCoordinates(double&, double&) override { return false; }
    bool ChooseObject(std::vector<std::int16_t>&) override { return false; }
    bool EditObject(std::int16_t) override { return false; }
    void ShowConstructionText() override {}
    bool EditComment(const std::string&, TRect&, std::string&, std::size_t) override {
        return false;
    }
    TPoint ScreenOrigin() override { return {}; }
    bool EditCoordinateSystem() override { return false; }
    void ShowReady(const std::string&) override {}
    void HideReady() override {}

    void ReplayTo(int steps);

    TDisplaySettings settings_;
    TWebDC dc_;
    TIdleTimer timer_;
    // Before the document, whose objects erase themselves on the screen when freed.
    TGeoDocument document_{settings_};
    TTextOutput text_{settings_};
    TInteraction core_{*this, document_};
    std::unique_ptr<TConstructModes> modes_;
    TDrawingTerms terms_{[this]() -> TDrawing& { return document_.Drawing(); }};
    bool loaded_ = false;
    bool repaintDue_ = true;
    bool drawn_ = false;
    TCursorShape cursor_ = TCursorShape::Arrow;
    std::vector<std::string> messages_;
    std::string status_[4];
    bool fieldOpen_[4] = {true, false, false, false};
    int replaySteps_ = 0;
};
