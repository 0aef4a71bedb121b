/*
 * Builds the LaTeX text of a drawing and writes it to disk. TikzPicture runs the picture drawing
 * against a TTikzDC of the window's size, wraps the collected paths in a tikzpicture and, unless a
 * fragment is wanted, in a complete document. WriteTikzFile stores that text, and ExportTikzFile
 * adds the message box when storing fails.
 */
#include "print/tikz_export.h"

#include <fstream>

#include "model/drawing.h"
#include "model/model_context.h"
#include "platform/messagebox.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "print/drawing_picture.h"
#include "print/tikz_dc.h"

namespace {

enum : int { writeErrorText = 457, writeErrorCaption = 449 };

std::string Cm(double pixels, double pixelsPerCm) {
    return FixedText(pixels / pixelsPerCm, 0, 3) + "cm";
}

}  // namespace

std::string TikzPicture(TDrawing& drawing, bool fragment) {
    TModelContext& ctx = drawing.Context();
    const double k = ctx.pixelsPerCm;
    TTikzDC dc(k, {ctx.area.w, ctx.area.h});
    DrawPicture(drawing, dc, ctx.ClientRect());
    // Drawing may leave a clip scope open. It must be closed before Paths() is read, or the
    // tikzpicture would end inside the scope.
    dc.ClearClipRect();
    const std::string width = Cm(ctx.area.w, k);
    const std::string height = Cm(ctx.area.h, k);
    // The box hangs down from the origin, as At writes y negated: 1024 by 768 pixels at 40 per cm
    // end at (25.600cm,-19.200cm).
    const std::string box = "(0,0) rectangle (" + width + ",-" + height + ")";
    // The bounding box fixes the picture's size whatever the paths cover, and the clip cuts off
    // what lies beyond it.
    std::string picture = "\\begin{tikzpicture}\n\\useasboundingbox " + box + ";\n\\clip " + box +
                          ";\n" + dc.Paths() + "\\end{tikzpicture}\n";
    if (fragment) {
        return picture;
    }
    // The page is the window: the picture's upper left corner is the page's.
    return "\\documentclass{article}\n"
           "\\usepackage[paperwidth=" +
           width + ",paperheight=" + height +
           ",margin=0pt]{geometry}\n"
           "\\usepackage{fix-cm}\n"
           "\\usepackage{tikz}\n"
           "\\renewcommand{\\familydefault}{\\sfdefault}\n"
           "\\pagestyle{empty}\n"
           "\\setlength{\\parindent}{0pt}\n"
           "\\setlength{\\topskip}{0pt}\n"
           "\\begin{document}\n" +
           picture + "\\end{document}\n";
}

bool WriteTikzFile(const std::string& path, TDrawing& drawing, bool fragment) {
    const std::string text = TikzPicture(drawing, fragment);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check afterwards also catches a failure of the last
    // write, besides a file that did not open.
    out.close();
    return out.good();
}

bool ExportTikzFile(const std::string& path, TDrawing& drawing, TMessageBox& box) {
    if (WriteTikzFile(path, drawing, false)) {
        return true;
    }
    MessageByNumber(box, writeErrorText, writeErrorCaption, MB_OK | MB_ICONSTOP);
    return false;
}
