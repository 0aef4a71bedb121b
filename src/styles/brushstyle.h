#pragma once
// One brush table entry: the logical brush and the brush the device context fills with.

#include <cstdint>
#include <memory>

#include "platform/dc.h"
#include "platform/streamable.h"

class TBrushStyle : public TStreamable {
  public:
    static constexpr std::int16_t streamType = 151;

    TBrushStyle(std::uint16_t style, TColorRef colour, std::int16_t hatch);
    static std::unique_ptr<TStreamable> Load(TStream& s);

    std::int16_t StreamType() const override { return streamType; }
    void Store(TStream& s) const override;

    std::uint16_t Style() const { return style_; }
    TColorRef Colour() const { return colour_; }
    std::int16_t Hatch() const { return hatch_; }
    const TLogBrush& Handle() const { return handle_; }

    bool SameStyle(const TBrushStyle& other) const;
    // New colour; the brush is created again.
    void Renew(TColorRef colour);

    // Scratch mark of the table's compaction.
    bool used = false;

  private:
    void CreateHandle();

    std::uint16_t style_;
    TColorRef colour_;
    std::int16_t hatch_;
    TLogBrush handle_;
};
