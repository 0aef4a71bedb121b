#pragma once
// A recording context whose texts have fixed metrics (8 pixels a character, 16 high), with a
// text output set up on it, for tests of labels, measures and text boxes without a font.

#include <memory>
#include <string>

#include "model/label_factory.h"
#include "model_fixture.h"
#include "platform/cp1252.h"
#include "styles/text_output.h"

class TMetricDC : public TRecordingDC {
  public:
    struct TText {
        int x, y;
        std::string text;
    };
    std::vector<TText> texts;

    TSize GetTabbedTextExtent(std::string_view text) override {
        return {8 * static_cast<int>(Utf8Length(text)), 16};
    }
    void TabbedTextOut(int x, int y, std::string_view text) override {
        texts.push_back({x, y, std::string(text)});
    }
    std::unique_ptr<TDC> CreateCompatibleMonochrome(int, int) override {
        return std::make_unique<TMetricDC>();
    }
    bool BitBlt(int x, int y, int w, int h, TDC&, int, int, std::uint32_t) override {
        Record("BitBlt", {x, y, w, h});
        return true;
    }
};

struct TTextFixture : TModelFixture {
    TMetricDC dc;
    TTextOutput text{settings};

    TTextFixture() {
        // Other tests put their own label maker in place.
        SetLabelFactory(MakeNameLabel);
        text.Setup(dc);
        ctx.textOutput = &text;
        ctx.output.dc = &dc;
    }
    ~TTextFixture() {
        ctx.output.dc = nullptr;
        ctx.textOutput = nullptr;
    }
};
