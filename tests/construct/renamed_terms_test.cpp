// Terms typed before their points were renamed: shown, saved and read back with the new names,
// and confirmed again without an error.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "construct/dialog_rules_object.h"
#include "construct/dialog_rules_term.h"
#include "files/drawing_files.h"
#include "files/geo_format.h"
#include "model/base_point.h"
#include "model/drawing_terms.h"
#include "model/measure_display.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "scripted_host.h"
#include "support/temp_cwd.h"

namespace {

class RenamedTerms : public TempCwd {};

// The text the term prints when typed with the current names.
std::string Printed(TDrawing& drawing, const std::string& text) {
    TDrawingTerms terms(drawing);
    TTerm term;
    term.Parse(terms, text);
    EXPECT_EQ(term.Status(), tsValid) << text;
    // Text() is read after Regenerate, so the expected strings have the form in which a term
    // prints itself, not the spacing typed in the test.
    term.Regenerate(terms);
    return term.Text();
}

// Gives the first object of type T in drawing order, or nullptr. That is enough here, as the test
// adds one circle and one angle line. The drawing keeps ownership of the result.
template <class T>
T* Find(const TDrawing& drawing) {
    for (int i = 0; i < drawing.Count(); ++i) {
        if (auto* found = dynamic_cast<T*>(drawing.At(i))) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(RenamedTerms, KeepTheCurrentNamesWhenShownSavedAndReadBack) {
    RegisterGeoStreamTypes();
    TInteractionFixture w;
    TDrawing& d = w.Drawing();
    TBasePoint* p[3] = {w.Point(100, 100), w.Point(300, 120), w.Point(200, 300)};
    // Texts with the names the points have, and the same with the names they will get.
    auto texts = [&p](const char* a, const char* b, const char* c) {
        std::string n[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            // An empty argument stands for the name the point has at the time of the call, so
            // texts("", "", "") has to run before the renaming to yield the old names.
            if (n[i].empty()) {
                n[i] = p[i]->NameText();
            }
        }
        // Entries 0 and 1 go into the circle and the angle line, entries 2 and 3 into the watched
        // terms. The later two name the same points in another order: d(A;B) returns as d(B;A),
        // and w(A;C;B) as w(B;A;C).
        return std::vector<std::string>{
            "d(" + n[0] + ";" + n[1] + ") * 2", "w(" + n[0] + ";" + n[2] + ";" + n[1] + ")",
            "d(" + n[1] + ";" + n[0] + ") + 1", "w(" + n[1] + ";" + n[0] + ";" + n[2] + ") / 2"};
    };
    const std::vector<std::string> typed = texts("", "", "");
    // The check on the measures further down searches for a leftover P, which means something only
    // if the old names contain one.
    ASSERT_EQ(p[0]->NameText(), "P4");
    auto* circle = d.Add(std::make_unique<TTermCircle>(d, p[2]->Number(), typed[0], true));
    auto* line =
        d.Add(std::make_unique<TTermAngleLine>(d, p[0]->Number(), p[1]->Number(), typed[1], true));
    TDrawingTerms terms(d);
    for (int i = 0; i < 2; ++i) {
        w.document.watched[i] = std::make_unique<TTerm>();
        w.document.watched[i]->Parse(terms, typed[2 + i]);
        ASSERT_EQ(w.document.watched[i]->Status(), tsValid);
    }

    // All four terms are parsed by now with the old names, so A, B and C can appear in them only
    // if their texts follow the renamed objects.
    ApplyObjectName(*p[0], "A", true);
    ApplyObjectName(*p[1], "B", true);
    ApplyObjectName(*p[2], "C", true);
    std::vector<std::string> expected;
    for (const std::string& text : texts("A", "B", "C")) {
        expected.push_back(Printed(d, text));
    }
    // The measures the terms read are named, and shown, with the new names.
    int measures = 0;
    for (int i = 0; i < d.Count(); ++i) {
        if (const auto* m = dynamic_cast<const TMeasureDisplay*>(d.At(i))) {
            ++measures;
            EXPECT_EQ(m->NameText(), m->MakeName());
            EXPECT_EQ(m->NameText().find('P'), std::string::npos) << m->NameText();
        }
    }
    // Without this count the loop above would also pass on a drawing that holds no measures.
    EXPECT_GE(measures, 2);
    // Shown: in the object descriptions and the watched terms dialog.
    EXPECT_NE(circle->Describe().find(expected[0]), std::string::npos) << circle->Describe();
    EXPECT_NE(line->Describe().find(expected[1]), std::string::npos) << line->Describe();
    EXPECT_EQ(WatchedTermText(*w.document.watched[0], terms), expected[2]);
    EXPECT_EQ(WatchedTermText(*w.document.watched[1], terms), expected[3]);

    w.document.geoFileName = Path("terme.geo");
    ASSERT_TRUE(SaveDrawing(w.document, w.host));
    // A second document and host, so nothing compared below can come from the objects still in
    // memory.
    TInteractionFixture reloaded;
    reloaded.document.geoFileName = Path("terme.geo");
    ASSERT_TRUE(LoadDrawing(reloaded.document, reloaded.host));
    TDrawing& r = reloaded.Drawing();
    // Find gives nullptr for a type that was not read back, and the results are dereferenced right
    // after these two checks.
    ASSERT_NE(Find<TTermCircle>(r), nullptr);
    ASSERT_NE(Find<TTermAngleLine>(r), nullptr);
    // Same order as in expected: circle, angle line, then the two watched slots.
    const TTerm* read[4] = {Find<TTermCircle>(r)->Term(), Find<TTermAngleLine>(r)->Term(),
                            reloaded.document.watched[0].get(), reloaded.document.watched[1].get()};
    TDrawingTerms readTerms(r);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[static_cast<std::size_t>(i)]);
        ASSERT_NE(read[i], nullptr);
        EXPECT_EQ(read[i]->Text(), expected[static_cast<std::size_t>(i)]);
        // Confirmed again: the text names objects the drawing has.
        TTerm again;
        again.Parse(readTerms, read[i]->Text());
        EXPECT_EQ(again.Status(), tsValid) << again.ErrorText();
        // Evaluating a copy leaves the term in the document as it was read.
        std::unique_ptr<TTerm> stored = read[i]->Copy();
        double before = 0;
        double after = 0;
        stored->Evaluate(readTerms, 1, before);
        again.Evaluate(readTerms, 1, after);
        EXPECT_EQ(after, before);
        // If neither term were evaluated, both variables would keep their initial 0 and the
        // comparison above would still hold.
        EXPECT_NE(after, 0);
    }
}

}  // namespace
