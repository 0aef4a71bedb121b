/*
 * Loads a drawing without a window and prints its description, keeping the messages and the result
 * on separate streams. The document and its settings exist only for this call.
 */
#include "files/describe_file.h"

#include <limits>
#include <string>

#include "files/geo_document.h"
#include "files/terminal_text.h"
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
    // The largest size stands for no limit on the description's length.
    document.Drawing().DescribeAll(text, std::numeric_limits<std::size_t>::max());
    // One line per object, with the line ends of this platform.
    std::erase(text, '\r');
    out << VisibleControls(text);
    // Flushing before the test lets a write error show in the stream's state, so a failed output
    // also returns 1.
    out.flush();
    return out ? 0 : 1;
}
