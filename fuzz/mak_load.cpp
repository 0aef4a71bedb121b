// Loads arbitrary bytes as a MAK file: nothing may crash, read out of bounds or leak; a refused
// file adds nothing to the macro list, and a loaded one is written out again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "macros/macro_list.h"
#include "macros/mak_file.h"
#include "platform/messagebox.h"
#include "platform/stream.h"

namespace {

class TSilentBox : public TMessageBox {
  public:
    int Show(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void Beep() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMacroList list;
    TSilentBox box;
    TMemoryStream s(std::vector<std::uint8_t>(data, data + size));
    const bool loaded = LoadMacroFrom(list, s, "fuzz.MAK", box);
    if (loaded != (list.Count() == 1)) {
        std::abort();
    }
    if (loaded) {
        TMemoryStream out;
        WriteMacroFile(out, *list.At(0));
        if (!out.Good()) {
            std::abort();
        }
    }
    return 0;
}
