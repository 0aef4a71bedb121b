// Loads arbitrary bytes as a GEO file: nothing may crash, read out of bounds or leak, and a
// refused file must leave the current drawing alone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "platform/messagebox.h"
#include "platform/stream.h"
#include "settings/display_settings.h"

namespace {

class TSilentBox : public TMessageBox {
  public:
    int Show(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void Beep() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        RegisterGeoStreamTypes();
        return true;
    }();
    (void)registered;
    TDisplaySettings settings;
    TGeoDocument document(settings);
    document.Context().area = {800, 600};
    const TDrawing* before = &document.Drawing();
    TMemoryStream s(std::vector<std::uint8_t>(data, data + size));
    TSilentBox box;
    if (!LoadDrawingFrom(document, s, box) &&
        (&document.Drawing() != before || document.Drawing().Count() != 0)) {
        std::abort();
    }
    return 0;
}
