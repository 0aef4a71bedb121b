#pragma once
// An append-only stream into memory, as save images are written: the values of a drawing go
// straight into room held ahead, and Take hands the bytes over without a copy.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/stream.h"

class TImageStream : public TStream {
  public:
    // The room of `buffer` is held from the start, its bytes are dropped: an image of about
    // known size then neither grows nor touches new memory.
    explicit TImageStream(std::vector<std::uint8_t> buffer = {});

    // The bytes written so far; the stream is empty afterwards.
    std::vector<std::uint8_t> Take();
    std::size_t Remaining() const override { return 0; }

  protected:
    std::size_t DoRead(void* data, std::size_t n) override;
    std::size_t DoWrite(const void* data, std::size_t n) override;

  private:
    std::size_t Written() const;
    void Hold(std::size_t written, std::size_t size);

    std::vector<std::uint8_t> data_;  // written bytes, then the room
};
