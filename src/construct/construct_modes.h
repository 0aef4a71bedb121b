#pragma once
// The command modes of the drawing window: entering a mode from the mode table, the picks of
// each click, the completion with its checks, the continuing modes, Escape with the rollback
// of what the mode created, and the blinking of base objects while B is held.

#include <memory>

#include "construct/command_modes.h"
#include "construct/pick_list.h"

class TConstructDialogs;
class TConstructions;
class TEditCommands;
class TLocusRecording;
class TReplay;
class TTextCommands;
class TDrawing;
class TGeoDocument;
class THost;
class TInteraction;

class TConstructModes : public TCommandModes {
  public:
    static constexpr int kBlinkInterval = 150;
    static constexpr int kBaseBlinkInterval = 300;

    TConstructModes(TInteraction& core, THost& host, TGeoDocument& document,
                    TConstructDialogs& dialogs);
    ~TConstructModes() override;

    bool Command(int command) override;
    void RunMacro(int index) override;
    void MacroHelp(int index) override;
    void Press(const TMouseEvent& event) override;
    void Move(const TMouseEvent& event) override;
    void Release(const TMouseEvent& event) override;
    void DoubleClick(const TMouseEvent& event, bool right) override;
    void Key(int key, int keys) override;
    void KeyUp(int key, int keys) override;
    int PickCategory() const override;
    void Escape() override;
    bool Reenter(int command) override;
    // What ends with the running mode when a command takes over without cancelling it: its
    // dialogs close, the objects it made stay.
    void CloseModeWindows();

    // Enters the mode of a command from the mode table; a running mode of another number is
    // cancelled first unless it is one that chains into others.
    void Enter(int command);

    TInteraction& Core() { return core_; }
    THost& Host() { return host_; }
    TGeoDocument& Document() { return document_; }
    TDrawing& Drawing();
    TConstructDialogs& Dialogs() { return dialogs_; }
    TConstructions& Constructions() { return *constructions_; }
    TEditCommands& Edits() { return *edits_; }
    TTextCommands& Texts() { return *texts_; }
    TLocusRecording& Locus() { return *locus_; }

    // Whether count more objects can be made; otherwise the refusal is shown and the mode
    // ends, keeping what it made.
    bool RoomFor(int count);

    // The OKAY_FERTIG button was pressed (UM_READY).
    void Ready();

    TPickList picks;

  private:
    // A command without a mode of its own becomes the last command.
    void ForgetLastMode(int command);
    void PickStep(const TMouseEvent& event);
    // Fills the next slot with the object, or with the end points of a segment or the three
    // points of an angle when the slot's category asks for points.
    void FillSlot(std::int16_t number);
    void Complete(const TMouseEvent& event);
    int CheckPicks() const;
    void StopBlinking();
    void BlinkBaseObjects();

    TInteraction& core_;
    THost& host_;
    TGeoDocument& document_;
    TConstructDialogs& dialogs_;
    std::unique_ptr<TConstructions> constructions_;
    std::unique_ptr<TEditCommands> edits_;
    std::unique_ptr<TTextCommands> texts_;
    std::unique_ptr<TReplay> replay_;
    std::unique_ptr<TLocusRecording> locus_;
};
