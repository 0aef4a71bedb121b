#pragma once
// One pen table entry: the logical pen and the pen the device context draws with.

#include <cstdint>
#include <memory>

#include "platform/dc.h"
#include "platform/streamable.h"

class TPenStyle : public TStreamable {
  public:
    static constexpr std::int16_t streamType = 150;

    TPenStyle(std::int16_t style, std::int16_t widthX, std::int16_t widthY, TColorRef colour);
    static std::unique_ptr<TStreamable> Load(TStream& s);

    std::int16_t StreamType() const override { return streamType; }
    void Store(TStream& s) const override;

    std::int16_t Style() const { return style_; }
    std::int16_t WidthX() const { return widthX_; }
    std::int16_t WidthY() const { return widthY_; }
    TColorRef Colour() const { return colour_; }
    const TLogPen& Handle() const { return handle_; }

    bool SameStyle(const TPenStyle& other) const;
    // New colour and widths; the pen is created again.
    void Renew(TColorRef colour, std::int16_t width);

    // Scratch mark of the table's compaction.
    bool used = false;

  private:
    void CreateHandle();

    std::int16_t style_;
    std::int16_t widthX_;
    std::int16_t widthY_;
    TColorRef colour_;
    TLogPen handle_;
};
