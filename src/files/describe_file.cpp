#include "files/describe_file.h"

#include <algorithm>
#include <limits>

#include "files/geo_document.h"
#include "files/windowless_load.h"
#include "settings/display_settings.h"

int DescribeGeoFile(const std::string& path, std::ostream& out, std::ostream& err) {
    TStreamBox box(err);
    TDisplaySettings settings;
    TGeoDocument document(settings);
    if (!LoadWithoutWindow(path, document, box)) {
        return 1;
    }
    std::string text;
    document.Drawing().DescribeAll(text, std::numeric_limits<std::size_t>::max());
    // One line per object, with the line ends of this platform; whole runs between the
    // carriage returns go to the stream at once.
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t cr = std::min(text.find('\r', from), text.size());
        out.write(text.data() + from, static_cast<std::streamsize>(cr - from));
        from = cr + 1;
    }
    out.flush();
    return out ? 0 : 1;
}
