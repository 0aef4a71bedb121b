#pragma once
// Recording a macro (command 141): the user picks the start objects, presses "&Okay, fertig !",
// picks the targets, presses it again and names the macro. The command mode machinery calls
// these members; the macro under construction is the last one of the list.

#include <cstdint>

class TDrawing;
class TMacro;
class TMacroHost;
class TMacroList;

class TMacroRecorder {
  public:
    TMacroRecorder(TMacroList& list, TDrawing& drawing, TMacroHost& host)
        : list_(list), drawing_(drawing), host_(host) {}

    // A new macro at the end of the list; OKAY_FERTIG asks for the start objects. The caller
    // enters mode 141 and starts the blink timer.
    void Start();
    // Phase 1: the picked object becomes a start step, after auxiliary steps for the defining
    // points of a segment or circle.
    void PickStart(std::int16_t number);
    // Phase 2: the picked object and what it needs become steps. False when it could not be
    // derived: the message is shown, the recording cancelled, and the mode must end.
    bool PickTarget(std::int16_t number);
    // "&Okay, fertig !". True while targets are still to be picked; false when the recording is
    // finished (named and in the menu, or dropped) and the mode must end.
    bool NextPhase();
    // Escape while start or target objects are picked: the macro is dropped.
    void Cancel();

    // 1 start objects, 2 target objects, 3 finishing, 0 not recording.
    int Phase() const { return phase_; }
    TMacro* Recording() const;

  private:
    void AddStartStep(std::int16_t number, std::int16_t role);
    void DropRecording();
    void End();

    TMacroList& list_;
    TDrawing& drawing_;
    TMacroHost& host_;
    int phase_ = 0;
};
