// The desktop's run of what a browser test does on the page: loads a GEO file into the page's
// window core, replays pointer events and prints every object's values as the page's query
// description and status functions give them. Letters have a fixed width and no pixels here.
//   web_probe FILE.GEO [d|m|u X Y KEYS]...
//   web_probe --every-class OUT.GEO     writes the drawing with an object of every class
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/windowless_load.h"
#include "settings/display_settings.h"
#include "styles/text_output.h"
#include "support/every_class_drawing.h"
#include "web/fixed_glyphs.h"
#include "web/web_page.h"

namespace {

// Text boxes take their height from the text output's lines, as when made in the program.
int SaveEveryClass(const std::string& path) {
    TStreamBox box(std::cerr);
    TDisplaySettings settings;
    TFixedGlyphs glyphs;
    TWebDC screen(1024, 768, glyphs);
    TTextOutput text(settings);
    text.Setup(screen);
    TGeoDocument document(settings);
    TModelContext& ctx = document.Context();
    ctx.area = {1024, 768};
    ctx.output.dc = &screen;
    ctx.textOutput = &text;
    BuildEveryClass(document.Drawing());
    document.geoFileName = path;
    const bool saved = SaveDrawing(document, box);
    ctx.textOutput = nullptr;
    ctx.output.dc = nullptr;
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--every-class") == 0) {
        return SaveEveryClass(argv[2]);
    }
    if (argc < 2) {
        std::cerr << "web_probe FILE.GEO [d|m|u X Y KEYS]...\n";
        return 2;
    }
    TFixedGlyphs glyphs;
    TWebPage page(1024, 768, glyphs);
    if (!page.Load(argv[1])) {
        std::cerr << page.StatusJson() << '\n';
        return 1;
    }
    page.Frame();
    for (int i = 2; i + 3 < argc; i += 4) {
        const std::string kind = argv[i];
        const int x = std::atoi(argv[i + 1]);
        const int y = std::atoi(argv[i + 2]);
        const int keys = std::atoi(argv[i + 3]);
        page.Pointer(kind == "d"   ? TPointerKind::Down
                     : kind == "u" ? TPointerKind::Up
                                   : TPointerKind::Move,
                     x, y, keys);
        page.Frame();
    }
    std::cout << "{\"objects\":" << page.ObjectsJson()
              << ",\"description\":" << page.DescriptionJson()
              << ",\"status\":" << page.StatusJson() << "}\n";
    return 0;
}
