/*
 * Holds the steps of a macro in ascending key order without duplicates, and writes and reads them
 * as a stream. InsertStep keeps that order, and Load sends each step through it instead of relying
 * on the file. Store and Load must handle the fields in the same sequence.
 */
#include "macros/macro.h"

#include <utility>

TMacro::TMacro(std::string macroName, std::string help, std::int16_t command)
    : name(std::move(macroName)), helpText(std::move(help)), commandNumber(command) {}

bool TMacro::InsertStep(std::unique_ptr<TMacroStep> step) {
    if (!step) {
        return false;
    }
    const std::int16_t key = step->Key();
    std::size_t at = 0;
    // Stops at the first larger key: with -100, 5 and 9 held, key 7 goes to index 2. Because the
    // keys ascend, an equal key is met before a larger one.
    for (; at < steps_.Size(); ++at) {
        const std::int16_t held = steps_.At(at)->Key();
        if (held == key) {
            return false;
        }
        if (held > key) {
            break;
        }
    }
    steps_.Insert(at, std::move(step));
    return true;
}

// The macro keeps ownership of the step returned.
TMacroStep* TMacro::StepByKey(std::int16_t key) const {
    for (const auto& step : steps_.Items()) {
        if (step->Key() == key) {
            return step.get();
        }
    }
    return nullptr;
}

TMacroStep* TMacro::StepByOldNum(std::int16_t number) const {
    for (const auto& step : steps_.Items()) {
        if (step->OldNum == number) {
            return step.get();
        }
    }
    return nullptr;
}

void TMacro::Store(TStream& s) const {
    s.WriteText(name);
    s.WriteText(helpText);
    s.WriteInt16(commandNumber);
    s.WriteInt16(error);
    steps_.Store(s);
    s.WriteByte(0);  // duplicate keys are not allowed
}

std::unique_ptr<TMacro> TMacro::Load(TStream& s) {
    std::string macroName = s.ReadText().value_or(std::string());
    std::string help = s.ReadText().value_or(std::string());
    s.ReadInt16();
    auto macro = std::make_unique<TMacro>(std::move(macroName), std::move(help), 0);
    macro->error = s.ReadInt16();
    TCollection<TMacroStep> loaded(10, 5);
    if (!loaded.Load(s)) {
        return nullptr;
    }
    // Read only to move past the byte that Store writes last; duplicates are refused below
    // whatever it says.
    s.ReadByte();
    // The steps are put in key order again; an absent step or a key held twice is a damaged
    // file, as every later pass reads the steps by key.
    macro->steps_ = TCollection<TMacroStep>(loaded.Limit(), loaded.Delta());
    for (auto& step : loaded.Items()) {
        if (!step || !macro->InsertStep(std::move(step))) {
            s.SetError(stGetError);
        }
    }
    // Also reached after a step was refused above, so a damaged macro is dropped whole.
    if (!s.Good()) {
        return nullptr;
    }
    return macro;
}
