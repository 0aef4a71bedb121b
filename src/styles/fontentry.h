#pragma once
// A font record as older streams may hold it: a logical font description of the old platform
// and one byte, kept as read. Loading creates no font.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/streamable.h"

class TFontEntry : public TStreamable {
  public:
    static constexpr std::int16_t streamType = 143;
    static constexpr std::size_t descriptionSize = 50;

    TFontEntry() = default;
    static std::unique_ptr<TStreamable> Load(TStream& s);

    std::int16_t StreamType() const override { return streamType; }
    void Store(TStream& s) const override;

    std::array<std::uint8_t, descriptionSize> description{};
    std::uint8_t extra = 0;
};
