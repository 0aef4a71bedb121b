// The functions the page calls, and the browser's canvas as the source of the letters.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "web/web_page.h"

namespace {

// clang-format off
EM_JS(void, JsFontMetrics, (const char* face, int weight, int italic, int size, int* out), {
    const m = Module.orthexGlyphs.metrics(UTF8ToString(face), weight, italic, size);
    HEAP32[(out >> 2)] = m.height;
    HEAP32[(out >> 2) + 1] = m.ascent;
    HEAP32[(out >> 2) + 2] = m.averageWidth;
});

// The strings arrive as addresses in the module's memory, so UTF8ToString must decode them up to
// their terminating zero before the canvas side can use them.
EM_JS(int, JsTextAdvance, (const char* face, int weight, int italic, int size, const char* text), {
    return Module.orthexGlyphs.advance(UTF8ToString(face), weight, italic, size,
                                       UTF8ToString(text));
});

// The mask is copied to out byte for byte. Its own length decides how much is written, so it must
// not exceed the w * h bytes the caller has set aside.
EM_JS(void, JsTextMask, (const char* face, int weight, int italic, int size, const char* text,
                         int w, int h, unsigned char* out), {
    const mask = Module.orthexGlyphs.mask(UTF8ToString(face), weight, italic, size,
                                          UTF8ToString(text), w, h);
    HEAPU8.set(mask, out);
});
// clang-format on

class TCanvasGlyphs : public TGlyphSource {
  public:
    TMetrics Metrics(const TLogFont& font, int size) override {
        // The script fills the three ints in the order height, ascent, average width, which is
        // also the order TMetrics is built from below.
        int m[3] = {0, 0, 0};
        JsFontMetrics(font.face.c_str(), font.weight, font.italic ? 1 : 0, size, m);
        return {m[0], m[1], m[2]};
    }
    int Advance(const TLogFont& font, int size, const std::string& text) override {
        return JsTextAdvance(font.face.c_str(), font.weight, font.italic ? 1 : 0, size,
                             text.c_str());
    }
    std::vector<std::uint8_t> Mask(const TLogFont& font, int size, const std::string& text, int w,
                                   int h) override {
        // The buffer has its full size before the call, because the script writes straight into it
        // and cannot enlarge it.
        std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        JsTextMask(font.face.c_str(), font.weight, font.italic ? 1 : 0, size, text.c_str(), w, h,
                   mask.data());
        return mask;
    }
};

// Declared before page, so it is destroyed after the page that draws with it.
TCanvasGlyphs glyphs;
// Null until orthex_load has run; the other exported functions use it without a test, so loading
// must come first.
std::unique_ptr<TWebPage> page;
// Holds the last JSON text so that the pointer returned to the script stays valid after the call.
// The next query overwrites it, so the script must copy the text before asking again.
std::string answer;

}  // namespace

extern "C" {

// Writes the drawing's bytes to the module's file system under its name and loads it.
EMSCRIPTEN_KEEPALIVE int orthex_load(const unsigned char* bytes, int size, const char* name,
                                     int width, int height) {
    // Each load starts with a new page and destroys the old one, so a pixel address fetched
    // earlier must be fetched again.
    page = std::make_unique<TWebPage>(width, height, glyphs);
    const std::string path = std::string("/") + name;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes, 1, static_cast<std::size_t>(size), f);
        std::fclose(f);
    }
    return page->Load(path) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void orthex_pointer(int kind, int x, int y, int keys) {
    page->Pointer(static_cast<TPointerKind>(kind), x, y, keys);
}

EMSCRIPTEN_KEEPALIVE void orthex_replay(int step) {
    page->Replay(static_cast<TReplayStep>(step));
}

EMSCRIPTEN_KEEPALIVE int orthex_frame() {
    return page->Frame() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* orthex_pixels() {
    return page->Dc().Pixels();
}

EMSCRIPTEN_KEEPALIVE const char* orthex_objects() {
    answer = page->ObjectsJson();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* orthex_description() {
    answer = page->DescriptionJson();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* orthex_status() {
    answer = page->StatusJson();
    return answer.c_str();
}

}  // extern "C"
