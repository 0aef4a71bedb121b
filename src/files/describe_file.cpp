#include "files/describe_file.h"

#include <sys/stat.h>

#include <limits>

#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "settings/display_settings.h"

namespace {

// Without a display the boxes become lines on the error stream.
class TStreamBox : public TMessageBox {
  public:
    explicit TStreamBox(std::ostream& out) : out_(out) {}
    int Show(const std::string& text, const std::string& caption, unsigned) override {
        out_ << caption << ": " << text << '\n';
        return IDOK;
    }
    void Beep() override {}

  private:
    std::ostream& out_;
};

// The client area of a drawing window on a common screen; loading tests points against it.
constexpr TDrawingArea windowlessArea{1024, 768};

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

int DescribeGeoFile(const std::string& path, std::ostream& out, std::ostream& err) {
    RegisterGeoStreamTypes();
    TStreamBox box(err);
    if (!IsFile(path)) {
        MessageByNumber(box, 454, 450, MB_OK | MB_ICONSTOP);
        return 1;
    }
    TDisplaySettings settings;
    TGeoDocument document(settings);
    document.Context().area = windowlessArea;
    document.geoFileName = path;
    if (!LoadDrawing(document, box)) {
        return 1;
    }
    std::string text;
    document.Drawing().DescribeAll(text, std::numeric_limits<std::size_t>::max());
    // One line per object, with the line ends of this platform.
    for (char c : text) {
        if (c != '\r') {
            out << c;
        }
    }
    out.flush();
    return out ? 0 : 1;
}
