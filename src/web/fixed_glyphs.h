#pragma once
// Letters for runs of the page's core without a browser (the desktop's side of the browser
// tests and benchmark): a fixed width per character and no pixels.

#include <string>
#include <vector>

#include "web/web_dc.h"

class TFixedGlyphs : public TGlyphSource {
  public:
    TMetrics Metrics(const TLogFont&, int size) override { return {size, size, size / 2}; }
    int Advance(const TLogFont&, int size, const std::string& text) override {
        return static_cast<int>(text.size()) * size / 2;
    }
    std::vector<std::uint8_t> Mask(const TLogFont&, int, const std::string&, int w,
                                   int h) override {
        return std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    }
};
