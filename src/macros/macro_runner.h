#pragma once
// Running a macro (mode 145): the user picks one object for every start step, in the recorded
// order; after the last one the construction and target steps are built. The command mode
// machinery calls these members and uses the prompt and the pick category of the current
// start step.

#include <cstdint>
#include <string>

class TDrawing;
class TMacro;
class TMacroHost;
class TMacroList;

class TMacroRunner {
  public:
    TMacroRunner(TMacroList& list, TDrawing& drawing, TMacroHost& host)
        : list_(list), drawing_(drawing), host_(host) {}

    // The macro with that list index becomes the current one. True when a start object is to
    // be picked (the caller enters mode 145); a macro without start steps is run at once.
    bool Start(int index);
    // The object for the current start step. True while further start objects are wanted (the
    // mode restarts with the new prompt and category); false after the run, whose failure has
    // been reported, when the mode ends.
    bool PickStartObject(std::int16_t number);
    // Escape: the mode ends, the numbers picked so far stay in the macro.
    void Cancel() { phase_ = 0; }

    // For the status bar, e.g. " 2. Startobjekt: Geben Sie einen Kreis ein !".
    std::string PromptText() const;
    // The pick category of the current start step (29, 37, 39 or 49).
    int PickCategory() const;
    // 1 while start objects are picked, 0 otherwise.
    int Phase() const { return phase_; }
    TMacro* Running() const;

  private:
    void SkipAuxiliarySteps();
    void FillAuxiliarySteps(std::int16_t number);
    bool AssignedBefore(int index, std::int16_t number) const;
    // Whether the drawing has numbers for every object the run may make; says so if not.
    bool HasRoom();
    void Run();

    TMacroList& list_;
    TDrawing& drawing_;
    TMacroHost& host_;
    int stepIndex_ = 0;
    int phase_ = 0;
};
