#pragma once
// A recorded macro: its steps sorted by key (start steps first, in the order they were picked,
// then the construction and target steps in construction order), its name and help text, and
// the menu command through which it runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "macros/macro_step.h"
#include "platform/streamable.h"

enum : std::int16_t { stMacro = 145 };

// Values of the macro's error.
enum : std::int16_t {
    kMacroOk = 0,
    kMacroNotDerivable = -1,
    kMacroStartAndTarget = -2,
    kMacroExecutionFailed = -3,
    kMacroTermFailed = -4,
};

class TMacro : public TStreamable {
  public:
    TMacro(std::string macroName, std::string help, std::int16_t command);

    std::int16_t StreamType() const override { return stMacro; }
    void Store(TStream& s) const override;
    // The stored command number is read and dropped: the list hands out a free one.
    static std::unique_ptr<TMacro> Load(TStream& s);

    int StepCount() const { return static_cast<int>(steps_.Size()); }
    TMacroStep* Step(int i) const { return steps_.At(static_cast<std::size_t>(i)); }
    // Inserts behind every step with a smaller key. False, and the step is dropped, when a step
    // with the same key is held already.
    bool InsertStep(std::unique_ptr<TMacroStep> step);
    TMacroStep* StepByKey(std::int16_t key) const;
    // The first step in list order whose OldNum is number.
    TMacroStep* StepByOldNum(std::int16_t number) const;

    std::string name;
    std::string helpText;
    // The MAK file it was loaded from or saved to; not stored in the file.
    std::optional<std::string> fileName;
    std::int16_t commandNumber = 0;
    // The file holds the macro as it stands: it was loaded or written and its texts have not
    // been edited since. A macro without it is offered for saving when the program ends.
    bool saved = false;
    // Used while recording; not stored.
    std::int16_t lowestStart = 32767;
    std::int16_t nextStartKey = -100;
    std::int16_t error = kMacroOk;

  private:
    TCollection<TMacroStep> steps_{10, 5};
};
