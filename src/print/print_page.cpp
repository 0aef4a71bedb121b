#include "print/print_page.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/crlf_lines.h"
#include "model/drawing.h"
#include "model/model_context.h"
#include "platform/dc.h"
#include "print/drawing_picture.h"
#include "print/figure_box.h"
#include "print/page_mapping.h"
#include "settings/display_settings.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kTextCm = 0.45;   // line height of the description
constexpr double kIndentCm = 1.0;  // the description's distance from the margins
constexpr std::size_t kDescriptionCapacity = 10240;

TPageCaps PageCapsOf(const TDC& dc) {
    TPageCaps page;
    page.horzRes = dc.DeviceCaps(TDeviceCap::HorzRes);
    page.vertRes = dc.DeviceCaps(TDeviceCap::VertRes);
    // From the resolution rather than the whole millimetres, so that lengths come out exact.
    const int dpiX = dc.DeviceCaps(TDeviceCap::LogPixelsX);
    const int dpiY = dc.DeviceCaps(TDeviceCap::LogPixelsY);
    page.horzSizeMm =
        dpiX > 0 ? page.horzRes * kMmPerInch / dpiX : dc.DeviceCaps(TDeviceCap::HorzSizeMm);
    page.vertSizeMm =
        dpiY > 0 ? page.vertRes * kMmPerInch / dpiY : dc.DeviceCaps(TDeviceCap::VertSizeMm);
    return page;
}

int DevicePixels(const TDC& dc, double cm) {
    return static_cast<int>(std::lround(cm / 2.54 * dc.DeviceCaps(TDeviceCap::LogPixelsY)));
}

// The description's lines, numbered from 1.
std::vector<std::string> NumberedLines(const TDrawing& drawing) {
    std::string text;
    drawing.DescribeAll(text, kDescriptionCapacity);
    std::vector<std::string> lines = CrLfLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = std::to_string(i + 1) + "." + lines[i];
    }
    return lines;
}

bool WriteDescription(const TDrawing& drawing, TDC& dc, TRect area,
                      const std::function<bool()>& newPage, const std::function<bool()>& stop) {
    const int indent = DevicePixels(dc, kIndentCm);
    area = {area.left + indent, area.top + indent, area.right - indent, area.bottom - indent};
    TLogFont font;
    font.height = DevicePixels(dc, kTextCm);
    dc.SelectFont(font);
    dc.SetTextColor(RGB(0, 0, 0));
    int y = area.top;
    for (const std::string& line : NumberedLines(drawing)) {
        if (stop && stop()) {
            return false;
        }
        const int height = dc.GetTabbedTextExtent(line).cy;
        if (y + height > area.bottom && y > area.top) {
            if (!newPage()) {
                return false;
            }
            y = area.top;
        }
        dc.TabbedTextOut(area.left, y, line);
        y += height;
    }
    return true;
}

}  // namespace

bool DrawPrintPages(TDrawing& drawing, TDC& dc, const std::function<bool()>& newPage,
                    const std::function<bool()>& stop) {
    const TModelContext& ctx = drawing.Context();
    const TDisplaySettings& settings = ctx.Settings();
    const TPageCaps page = PageCapsOf(dc);
    const bool portrait = page.horzSizeMm < page.vertSizeMm;
    const TRect whole = MarginArea(page, settings.printMargin);
    // On portrait paper the description takes the lower half, as the true size leaves it.
    TRect figureArea = whole;
    if (settings.printDescription && portrait) {
        figureArea.top = whole.top / 2;
        figureArea.bottom = page.vertRes / 2 - whole.top / 2;
    }
    const auto placement = static_cast<TPagePlacement>(settings.printPlacement);
    const TPageMapping mapping = PlacedPageMapping(
        page, placement, settings.printScale, settings.printMargin, ctx.pixelsPerCm,
        placement == TPagePlacement::TrueSize ? TRect{} : FigureBox(drawing), figureArea);
    // The clip rectangle is given in printer pixels, before the mapping takes effect.
    dc.SetClipRect(mapping.clip);
    dc.SetMapping({0, 0}, mapping.windowExt, mapping.viewportOrg, mapping.viewportExt);
    // Printer pens draw their dashes in printer pixels, far too fine on paper: broken lines
    // are always drawn by the objects themselves.
    const bool complete = DrawPicture(drawing, dc, LogicalClip(mapping), stop);
    if (!complete || !settings.printDescription) {
        return complete;
    }
    dc.ClearClipRect();
    dc.SetMapping({0, 0}, {1, 1}, {0, 0}, {1, 1});
    TRect textArea{whole.left, page.vertRes / 2 + whole.top / 2, whole.right, whole.bottom};
    if (!portrait) {
        if (!newPage()) {
            return false;
        }
        textArea = whole;
    }
    return WriteDescription(drawing, dc, textArea, newPage, stop);
}
