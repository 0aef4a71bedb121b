/*
 * Turns the pictures compiled into the program into Qt images, cursors, icons and pixmaps. Toolbar
 * strips, cursors, the icon and the title picture go through RenderSvg, which paints one vector
 * file at a wanted size over a background colour; the separator is read as a pixel image. Page
 * tables and a cursor table map numbers and names to resource files. The resources have to be
 * registered before a path is opened, so the public functions call EnsureResources first.
 */
#include "ui/pictures.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <array>
#include <span>

#include "ui/tool_bar_data.h"

// Resources compiled into a static library are registered on first use.
static void EnsureResources() {
    // The static local makes the registration run once, however often this is called.
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why the function stands outside
    // the unnamed one below.
    static const bool registered = [] {
        Q_INIT_RESOURCE(ui);
        return true;
    }();
    (void)registered;
}

namespace {

// The picture of each button, in strip order; picture 0 is the pressed-look overlay.
constexpr std::array<const char*, 15> kPage1 = {
    "pressed", "new",    "load",         "save",         "print", "undo",   "undelete", "name",
    "hide",    "delete", "locus_record", "locus_delete", "bind",  "unbind", "help",
};
// The position in the table is the position in the strip: "triangle" is entry 9 and so picture 9.
// Inserting a name shifts all pictures after it.
constexpr std::array<const char*, 21> kPage2 = {
    "pressed",        "point",        "point_coords",  "point_on_line", "intersection",
    "reflection",     "midpoint",     "segment",       "segment_fixed", "triangle",
    "line_drag",      "line_2points", "perpendicular", "parallel",      "perp_bisector",
    "angle_bisector", "line_angle",   "circle_drag",   "circle_point",  "circle_radius",
    "help",
};
constexpr std::array<const char*, 18> kPage3 = {
    "pressed",      "line_dotted",         "line_dashed",
    "line_thin",    "line_thick",          "point_filled_circle",
    "point_circle", "point_filled_square", "point_square",
    "colour_black", "colour_lightgrey",    "colour_red",
    "colour_blue",  "colour_yellow",       "colour_violet",
    "colour_brown", "colour_green",        "help",
};
constexpr std::array<const char*, 9> kPage4 = {
    "pressed",          "coord_system",  "fix_point",  "to_grid", "unfix",
    "measure_distance", "measure_angle", "term_input", "help",
};

// The tables differ in length, so a span carries each one's size along. It points into static
// tables and stays valid; an unknown page gives an empty span.
std::span<const char* const> PagePictures(int page) {
    switch (page) {
        case 1:
            return kPage1;
        case 2:
            return kPage2;
        case 3:
            return kPage3;
        case 4:
            return kPage4;
        default:
            return {};
    }
}

// The picture is stretched to fill the given size. A file that cannot be read leaves just the
// background, with no error reported. The painter lives in the inner block so that it has finished
// before the image is returned.
QImage RenderSvg(const QString& path, QSize size, QColor background) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

// The hot spot is counted in pixels of the 32 × 32 image that LoadProgramCursor renders, so a
// different size there would need new values here.
struct TCursorResource {
    std::string_view name;
    const char* file;
    int hotX;
    int hotY;
};

// Hot spots: the centre of the crosses, the tip of the pliers, the finger tip, the arrow tip.
constexpr std::array<TCursorResource, 5> kCursors = {{
    {"KREUZ_KREIS", ":/cursors/kreuz_kreis.svg", 15, 15},
    {"ZANGE", ":/cursors/zange.svg", 2, 2},
    {"KREUZ", ":/cursors/kreuz.svg", 15, 15},
    {"HAND", ":/cursors/hand.svg", 12, 1},
    {"HILFE_PFEIL", ":/cursors/hilfe_pfeil.svg", 1, 1},
}};

}  // namespace

QImage ToolBarStrip(int page, int buttonWidth, int buttonHeight) {
    const int count = ToolBarPictureCount(page);
    if (count == 0) {
        return {};
    }
    EnsureResources();
    // With 15 pictures and buttons 24 wide the strip is 360 wide, and picture 3 starts at x = 72.
    QImage strip(count * buttonWidth, buttonHeight, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    const std::span<const char* const> names = PagePictures(page);
    // Bounded by both the name table and the picture count: surplus names are not drawn, and
    // places without a name stay white.
    for (std::size_t i = 0; i < names.size() && static_cast<int>(i) < count; ++i) {
        const QImage picture =
            RenderSvg(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(names[i])),
                      QSize(buttonWidth, buttonHeight), Qt::white);
        painter.drawImage(static_cast<int>(i) * buttonWidth, 0, picture);
    }
    return strip;
}

// The name must match exactly, including case. When none matches, the caller's cursor is left as
// it was.
bool LoadProgramCursor(std::string_view name, QCursor& cursor) {
    EnsureResources();
    for (const TCursorResource& c : kCursors) {
        if (c.name == name) {
            const QImage image =
                RenderSvg(QString::fromLatin1(c.file), QSize(32, 32), Qt::transparent);
            cursor = QCursor(QPixmap::fromImage(image), c.hotX, c.hotY);
            return true;
        }
    }
    return false;
}

QIcon ProgramIcon() {
    EnsureResources();
    // Drawn here at the usual sizes, so the icon does not depend on an icon engine plugin.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(RenderSvg(QStringLiteral(":/icons/orthex_icon.svg"),
                                                    QSize(size, size), Qt::transparent)));
    }
    return icon;
}

QPixmap TitlePicture() {
    EnsureResources();
    QSvgRenderer renderer(QStringLiteral(":/icons/titel.svg"));
    // The title picture keeps the size the file itself gives, so the file is opened once for the
    // size and again for drawing.
    const QSize size = renderer.defaultSize();
    return QPixmap::fromImage(RenderSvg(QStringLiteral(":/icons/titel.svg"), size, Qt::white));
}

QImage StatusBarSeparator() {
    EnsureResources();
    // Kept in its own pixels instead of being scaled, because the status bar copies fixed pixel
    // rows out of it.
    return QImage(QStringLiteral(":/icons/statbar_separator.xpm"));
}
