#pragma once
// A drawing built in code with the macro list, a scripted host, and the recorder and runner
// that the command modes drive.

#include <gtest/gtest.h>

#include <initializer_list>

#include "macros/macro_list.h"
#include "macros/macro_recorder.h"
#include "macros/macro_runner.h"
#include "model/model_fixture.h"
#include "scripted_macro_host.h"

struct MacroDrawing : TModelFixture, ::testing::Test {
    TMacroList list;
    TScriptedMacroHost host;
    TMacroRecorder recorder{list, drawing, host};
    TMacroRunner runner{list, drawing, host};

    // Records a macro as the user does; null when it was not created.
    TMacro* Record(std::initializer_list<const TGeoObject*> starts,
                   std::initializer_list<const TGeoObject*> targets) {
        recorder.Start();
        for (const TGeoObject* o : starts) {
            recorder.PickStart(o->Number());
        }
        recorder.NextPhase();
        for (const TGeoObject* o : targets) {
            if (!recorder.PickTarget(o->Number())) {
                return nullptr;
            }
        }
        const int before = list.Count();
        host.textAnswers.push_back({"Aufgenommen", "Hilfe"});
        recorder.NextPhase();
        host.textAnswers.clear();
        if (list.Count() != before) {
            return nullptr;
        }
        host.box.shown.clear();  // the success message
        return list.At(before - 1);
    }
    // Runs macro index on the objects as the user picks them; the last pick starts the build.
    void Run(int index, std::initializer_list<const TGeoObject*> picks) {
        ASSERT_TRUE(runner.Start(index));
        int left = static_cast<int>(picks.size());
        for (const TGeoObject* o : picks) {
            EXPECT_EQ(runner.PickStartObject(o->Number()), --left > 0);
        }
    }
    int CountKind(int kind) const {
        int n = 0;
        for (int i = 0; i <= drawing.activeEnd && i < drawing.Count(); ++i) {
            n += drawing.At(i)->kind == kind;
        }
        return n;
    }
    TGeoObject* Built(const TMacro& macro, int step) const {
        return drawing.ObjectByNumber(macro.Step(step)->NewNum);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& s : host.box.shown) {
            texts.push_back(s.text);
        }
        return texts;
    }
};
