#include "files/windowless_load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "model/geo_object.h"
#include "platform/stream.h"
#include "platform/strings.h"

namespace {

enum : int { notFoundText = 454, readErrorCaption = 450, notRegularText = 1604 };
constexpr std::size_t kReadBuffer = 1 << 16;

// The text that refuses what fd opened (−1 after a failed open), or 0 to load it. Any other
// failure shows as the load's read error.
int Refusal(int fd) {
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? notFoundText : 0;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        return 0;
    }
    if (S_ISDIR(st.st_mode)) {
        return notFoundText;
    }
    // A pipe or a device could keep the reader waiting.
    return S_ISREG(st.st_mode) ? 0 : notRegularText;
}

}  // namespace

// The area stands for the drawing window's client area; loading tests points against it.
bool LoadWithoutWindow(const std::string& path, TGeoDocument& document, TMessageBox& box,
                       TDrawingArea area) {
    RegisterGeoStreamTypes();
    // Opened without waiting for a writer, and judged by what was opened: the name may be
    // given to a pipe in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (const int refusal = Refusal(fd)) {
        if (fd >= 0) {
            ::close(fd);
        }
        if (refusal == notRegularText) {
            box.Show(FillFormat(LoadText(notRegularText), {path}), LoadText(readErrorCaption),
                     MB_OK | MB_ICONSTOP);
        } else {
            MessageByNumber(box, refusal, readErrorCaption, MB_OK | MB_ICONSTOP);
        }
        return false;
    }
    document.Context().area = area;
    document.geoFileName = path;
    TFileStream s(fd, kReadBuffer);
    return LoadDrawingFrom(document, s, box);
}
