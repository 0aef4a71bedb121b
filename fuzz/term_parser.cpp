// Parses arbitrary bytes as a term text against a drawing with a few named objects, evaluates
// and prints the result, and feeds the same bytes to the term loader. Nothing may crash; a
// valid term must survive printing, copying and storing.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../tests/terms/fake_drawing.h"
#include "platform/cp1252.h"
#include "terms/term.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

TFakeDrawing MakeDrawing() {
    TFakeDrawing drawing;
    const std::int16_t a = drawing.AddPoint("A");
    const std::int16_t b = drawing.AddPoint("B");
    drawing.AddPoint("C");
    drawing.AddPoint("Ä1");
    drawing.Add(32, "g", {a, b, 0});
    drawing.Add(10, "Z", {}, false);
    return drawing;
}

void ParseText(const std::string& text) {
    TFakeDrawing drawing = MakeDrawing();
    TTerm term;
    term.Parse(drawing, text);
    Check((term.Status() == tsEmpty) == text.empty());
    Check((term.Root() != nullptr) == (term.Status() == tsValid));
    if (term.Status() == tsSyntaxError) {
        Check(term.ErrorPosition() >= 1 && !term.ErrorText().empty());
    }
    double result = 0;
    term.Evaluate(drawing, 0, result);
    if (!term.Root()) {
        return;
    }
    auto copy = term.Copy();
    Check(TTerm::Equal(term.Root(), copy->Root()));

    // The printed form parses again unless it had to be cut to the text length.
    copy->Regenerate(drawing);
    if (copy->Status() == tsValid && Utf8Length(copy->Text()) < kMaxTermText) {
        TTerm again;
        again.Parse(drawing, copy->Text());
        Check(again.Status() == tsValid);
    }

    TMemoryStream out;
    Put(out, &term);
    TMemoryStream in(out.Data());
    auto loaded = GetAs<TTerm>(in);
    Check(in.Good() && loaded && TTerm::Equal(term.Root(), loaded->Root()));
}

void LoadBytes(const std::uint8_t* data, std::size_t size) {
    TFakeDrawing drawing = MakeDrawing();
    TMemoryStream in(std::vector<std::uint8_t>(data, data + size));
    auto term = TTerm::Load(in);
    Check(in.Good() == (term != nullptr));
    if (term) {
        double result = 0;
        term->Evaluate(drawing, 1, result);
        term->Regenerate(drawing);
        term->CompleteParentLists(drawing);
        term->Register(drawing, 1);
        term->Unregister(drawing, 1);
        TMemoryStream out;
        term->Store(out);
        TMemoryStream back(out.Data());
        Check(TTerm::Load(back) != nullptr);
    }
    TMemoryStream typed(std::vector<std::uint8_t>(data, data + size));
    Get(typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterTermStreamTypes(), true);
    (void)registered;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // As typed text from the code page, and as raw (possibly broken) UTF-8.
    ParseText(Cp1252ToUtf8(bytes.substr(0, kMaxTermText)));
    ParseText(std::string(bytes.substr(0, 2 * kMaxTermText)));
    LoadBytes(data, size);
    return 0;
}
