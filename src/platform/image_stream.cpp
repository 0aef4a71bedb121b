#include "platform/image_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

TImageStream::TImageStream(std::vector<std::uint8_t> buffer) : data_(std::move(buffer)) {
    Hold(0, data_.capacity());
}

std::size_t TImageStream::Written() const {
    return room_ ? static_cast<std::size_t>(room_ - data_.data()) : data_.size();
}

// Grows the buffer to `size` bytes, of which the first `written` hold the image.
void TImageStream::Hold(std::size_t written, std::size_t size) {
    data_.resize(size);
    room_ = data_.data() + written;
    roomEnd_ = data_.data() + data_.size();
}

std::vector<std::uint8_t> TImageStream::Take() {
    data_.resize(Written());
    room_ = roomEnd_ = nullptr;
    return std::move(data_);
}

std::size_t TImageStream::DoRead(void*, std::size_t) {
    return 0;
}

// Only called when the room is too small for a value.
std::size_t TImageStream::DoWrite(const void* data, std::size_t n) {
    const std::size_t written = Written();
    Hold(written, std::max({data_.size() * 2, written + n, std::size_t{4096}}));
    std::memcpy(room_, data, n);
    room_ += n;
    return n;
}
