#include "files/windowless_load.h"

#include <sys/stat.h>

#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "model/geo_object.h"
#include "platform/strings.h"

namespace {

enum : int { notFoundText = 454, readErrorCaption = 450, notRegularText = 1604 };

}  // namespace

// The area stands for the drawing window's client area; loading tests points against it.
bool LoadWithoutWindow(const std::string& path, TGeoDocument& document, TMessageBox& box,
                       TDrawingArea area) {
    RegisterGeoStreamTypes();
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        MessageByNumber(box, notFoundText, readErrorCaption, MB_OK | MB_ICONSTOP);
        return false;
    }
    // Opening a pipe or a device would wait for a writer that never comes.
    if (!S_ISREG(st.st_mode)) {
        box.Show(FillFormat(LoadText(notRegularText), {path}), LoadText(readErrorCaption),
                 MB_OK | MB_ICONSTOP);
        return false;
    }
    document.Context().area = area;
    document.geoFileName = path;
    return LoadDrawing(document, box);
}
