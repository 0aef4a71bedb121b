#pragma once
// The drawing window's core: it receives the mouse, key and command events of the drawing
// area in window pixels and keeps the state of the interaction. The idle drag mode, the view
// commands, Escape and the end of a mode are handled here; the command modes plug in through
// TCommandModes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "construct/command_modes.h"
#include "construct/drag_object.h"
#include "construct/hit_list.h"
#include "construct/selection_rect.h"
#include "platform/types.h"

class TDC;
class TDrawing;
class TGeoObject;
class TGeoDocument;
class THost;
struct TDisplaySettings;

// The global state of the interaction.
struct TInteractionState {
    // 0 idle (drag mode); 1 a label is moved; 3 base objects blink; 117 the sheet moves;
    // 151 replay; otherwise the number of the command whose mode or dialog runs.
    int commandMode = 0;
    // The mode that ended last, for repeating it.
    int lastCommand = 0;
    // Restart the last command when it ends.
    bool repeatCommand = false;
    // 0 off; 1 a menu item was chosen with F1; 2 the help cursor is on.
    int helpMode = 0;
};

enum : int {
    kModeMoveLabel = 1,
    kModeBlinkBase = 3,
    kModeMoveSheet = 117,
    kModeReplay = 151,
};

// Commands whose mode can be repeated (F3) and restarted by Shift on a toolbar button.
bool IsRepeatableCommand(int command);

class TInteraction {
  public:
    TInteraction(THost& host, TGeoDocument& document);

    // The command modes; null leaves only what this class handles.
    void SetModes(TCommandModes* modes) { modes_ = modes; }

    // Once the window exists with its client size: the scale from the screen's resolution,
    // the drawing mode, the drawing area, and the coordinate system of a drawing that has
    // none, its origin at the centre.
    void SetUp(int width, int height);
    // The new client size; the drawing area follows it.
    void Resize(int width, int height);
    int ClientWidth() const { return width_; }
    int ClientHeight() const { return height_; }

    // Draws every active object (during replay up to the replay position) and a fixed
    // selection rectangle into dc. A filter, given the object and its position, lets through
    // the objects to draw.
    using TPaintFilter = std::function<bool(const TGeoObject&, int position)>;
    void Paint(TDC& dc, const TPaintFilter& filter = {}, bool withFrame = true);
    // Only the objects at these positions, in the order given, without the frame.
    void PaintAt(TDC& dc, const std::vector<int>& positions, const TPaintFilter& filter = {});
    // The fixed selection rectangle alone, which is always drawn last.
    void PaintFrame(TDC& dc);

    void LeftDown(const TMouseEvent& event);
    void LeftUp(const TMouseEvent& event);
    void LeftDoubleClick(const TMouseEvent& event);
    void RightDown(const TMouseEvent& event);
    void RightDoubleClick(const TMouseEvent& event);
    void MiddleDown(const TMouseEvent& event);
    void MouseMove(const TMouseEvent& event);
    // keys holds MK_SHIFT and MK_CONTROL.
    void KeyDown(int key, int keys);
    void KeyUp(int key, int keys);

    // A command for the drawing window.
    void Command(int command);
    void RunMacro(int index);
    void MacroHelp(int index);

    // Ends whatever runs, in any state.
    void Escape();
    // Back to the idle drag mode.
    void EndMode();
    // Enters mode number with its prompt; a running mode is cancelled first.
    void BeginMode(int number, int prompt);
    // Repeats the last command when it can be repeated.
    void Repeat();
    // Drawing mode from the setting Auslöschungen_vermeiden; rubberBand switches opaque
    // drawing to exclusive-or while a rubber band is drawn, and repaints.
    void SetDrawMode(bool rubberBand);
    // The read-out in status field 2 for a position in window pixels.
    void ShowCoordinates(TRealPoint position);

    TInteractionState state;
    bool buttonDown = false;
    THitList hits;
    TSelectionRect selection;
    // The drawing's active end when the running command began; the replay position in replay.
    int stepStart = 0;
    // The blink timer runs and marked objects blink; the end of a mode stops it.
    bool blinking = false;

  private:
    // The last position painted: the active end, during replay the replay position.
    int LastPainted() const;
    void PaintObject(TDC& dc, int position, const TPaintFilter& filter);
    TDrawing& Drawing() const;
    TDisplaySettings& Settings() const;
    bool Inside(const TMouseEvent& event) const;
    void Zoom(bool in);
    void MoveSheet(const TMouseEvent& event);
    void StartSheetMove(const TMouseEvent& event);
    void IdlePress(const TMouseEvent& event);
    void IdleMove(const TMouseEvent& event);
    void IdleRelease();
    void DropUndefinedLocusLines();
    void ChooseCursor();
    void UpdateReadout(TRealPoint mouse);
    bool IdleKey(int key, int keys);
    void ShowFileInfo();
    void HelpRequest(int context);
    void UnknownCommand();

    THost& host_;
    TGeoDocument& document_;
    TCommandModes* modes_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    // What the idle press grabbed.
    TDragObject drag_;
    TPoint sheetAnchor_;
};
