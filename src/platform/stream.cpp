/*
 * Moves typed values to and from memory or a file and keeps the first error as status. Inline
 * reads and writes use the windows ready_ to readyEnd_ and room_ to roomEnd_; what does not fit
 * there goes through the two private helpers to the subclass's DoRead or DoWrite. DoRead first
 * takes over how far ready_ has moved, then sets the window anew. TMemoryStream and TFileStream
 * leave the room window empty, so their writes go through DoWrite.
 */
#include "platform/stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/cp1252.h"

// Empty windows push later inline calls onto the slow path, which tests the status, so the fast
// path needs no test. The starts stay put because Position and Consumed are computed from ready_.
void TStream::SetError(int status) {
    if (status_ == stOk) {
        status_ = status;
    }
    readyEnd_ = ready_;
    roomEnd_ = room_;
}

void TStream::WriteBytesToSink(const void* data, std::size_t n) {
    if (Good() && n > 0 && DoWrite(data, n) != n) {
        SetError(stWriteError);
    }
}

bool TStream::ReadBytesFromSource(void* data, std::size_t n) {
    if (n == 0) {
        return Good();
    }
    std::size_t moved = 0;
    if (!Good()) {
        // Keep the first error; the caller still gets zeros.
    } else if (n > Remaining()) {
        SetError(stReadError);
    } else {
        moved = DoRead(data, n);
        if (moved != n) {
            SetError(stReadError);
        }
    }
    // A request beyond the end takes nothing: with 3 bytes left, a read of 8 yields eight zeros
    // and the position stays.
    if (moved < n) {
        std::memset(static_cast<unsigned char*>(data) + moved, 0, n - moved);
    }
    return Good();
}

void TStream::WriteByte(std::uint8_t v) {
    WriteBytes(&v, 1);
}

void TStream::WriteReal(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    unsigned char b[8];
    // The low byte goes first on any host: 1.0 becomes six zero bytes, then F0 and 3F.
    for (unsigned char& byte : b) {
        byte = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
    WriteBytes(b, 8);
}

void TStream::WriteText(const std::optional<std::string>& text) {
    // The length counts converted bytes: "ä" is two bytes in UTF-8 but one in Windows-1252.
    const std::string bytes = text ? Utf8ToCp1252(*text) : std::string();
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        // The length field cannot hold it; cutting the text would lose data unnoticed.
        SetError(stWriteError);
        return;
    }
    WriteInt16(static_cast<std::int16_t>(bytes.size()));
    WriteBytes(bytes.data(), bytes.size());
}

std::uint8_t TStream::ReadByte() {
    std::uint8_t b = 0;
    ReadBytes(&b, 1);
    return b;
}

std::optional<std::string> TStream::ReadText() {
    const std::int16_t n = ReadInt16();
    if (!Good() || n == 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(n);
    if (n < 0 || !Holds(size)) {
        SetError(stReadError);
        return std::nullopt;
    }
    // Made in its place: a drawing has a name for most of its objects.
    std::optional<std::string> text(std::in_place, size, '\0');
    if (!ReadBytes(text->data(), size)) {
        return std::nullopt;
    }
    // ASCII is the same in both encodings and needs no conversion.
    if (!IsAscii(*text)) {
        text = Cp1252ToUtf8(*text);
    }
    return text;
}

// The bytes from the position on, as long as nothing moves them.
void TMemoryStream::Hold() {
    // Seek may go beyond the end; ready_ is then null and Position falls back on pos_.
    if (pos_ <= data_.size() && !data_.empty()) {
        ready_ = data_.data() + pos_;
        readyEnd_ = Good() ? data_.data() + data_.size() : ready_;
    } else {
        ready_ = readyEnd_ = nullptr;
    }
}

std::vector<std::uint8_t> TMemoryStream::Take() {
    // The pointers refer into data_, so they are cleared before its bytes are moved away.
    ready_ = readyEnd_ = nullptr;
    pos_ = 0;
    return std::move(data_);
}

void TMemoryStream::Seek(std::size_t pos) {
    pos_ = pos;
    Hold();
}

std::size_t TMemoryStream::DoRead(void* data, std::size_t n) {
    // pos_ lags behind while inline reads advance ready_, so it is brought up to date first.
    pos_ = Position();
    const std::size_t moved = std::min(n, Remaining());
    if (moved > 0) {
        std::memcpy(data, data_.data() + pos_, moved);
    }
    pos_ += moved;
    Hold();
    return moved;
}

std::size_t TMemoryStream::DoWrite(const void* data, std::size_t n) {
    pos_ = Position();
    // Existing bytes are overwritten, and a gap left by Seek is filled with zeros: 2 bytes written
    // at 10 into 4 bytes give 12, with 4 to 9 zero.
    if (data_.size() < pos_ + n) {
        data_.resize(pos_ + n);
    }
    std::memcpy(data_.data() + pos_, data, n);
    pos_ += n;
    // The resize may have moved the bytes, so the old pointers are no longer valid.
    Hold();
    return n;
}

namespace {

std::FILE* Adopt(int fd) {
    std::FILE* file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    // fdopen takes the descriptor over only on success; closing it here keeps the ownership the
    // same either way.
    if (!file && fd >= 0) {
        ::close(fd);
    }
    return file;
}

}  // namespace

TFileStream::TFileStream(const std::string& path, Mode mode, std::size_t bufferSize)
    : TFileStream(std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "wb"), mode, bufferSize) {}

TFileStream::TFileStream(int fd, std::size_t bufferSize)
    : TFileStream(Adopt(fd), Mode::Read, bufferSize) {}

// A buffer size of 0 becomes 1, as DoWrite would loop forever on an empty buffer.
TFileStream::TFileStream(std::FILE* file, Mode mode, std::size_t bufferSize)
    : file_(file), mode_(mode), buffer_(std::max<std::size_t>(bufferSize, 1)) {
    ready_ = readyEnd_ = buffer_.data();
    if (!file_) {
        SetError(stInitError);
        return;
    }
    // buffer_ is the only buffer, so a failed write shows at the fwrite that makes it.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    if (mode == Mode::Read) {
        struct stat st {};
        // If no size is reported, fileSize_ stays 0 and the stream counts as empty.
        if (fstat(fileno(file_), &st) == 0 && st.st_size > 0) {
            fileSize_ = static_cast<std::size_t>(st.st_size);
        }
    }
}

TFileStream::~TFileStream() {
    Close();
}

bool TFileStream::Close() {
    if (!file_) {
        return Good();
    }
    readyEnd_ = ready_;
    bool ok = mode_ == Mode::Create ? Flush() : true;
    // fclose stands first in the condition, so the file is closed even when the flush failed.
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!ok) {
        SetError(mode_ == Mode::Create ? stWriteError : stReadError);
    }
    return Good();
}

std::size_t TFileStream::Remaining() const {
    if (mode_ != Mode::Read || !file_) {
        return 0;
    }
    return fileSize_ > Consumed() ? fileSize_ - Consumed() : 0;
}

std::size_t TFileStream::Consumed() const {
    // With consumed_ at 1024 and ready_ 10 bytes past bufferPos_, 1034 bytes have been handed out.
    return consumed_ + static_cast<std::size_t>(ready_ - (buffer_.data() + bufferPos_));
}

// The rest of the buffer, as far as the file held at its open.
void TFileStream::HoldReady() {
    const std::uint8_t* start = buffer_.data() + bufferPos_;
    const std::size_t left = fileSize_ > consumed_ ? fileSize_ - consumed_ : 0;
    ready_ = start;
    readyEnd_ = Good() ? start + std::min(bufferFill_ - bufferPos_, left) : start;
}

std::size_t TFileStream::DoRead(void* data, std::size_t n) {
    if (mode_ != Mode::Read || !file_) {
        return 0;
    }
    // Take over what was served from the ready bytes.
    const auto taken = static_cast<std::size_t>(ready_ - (buffer_.data() + bufferPos_));
    bufferPos_ += taken;
    consumed_ += taken;
    auto* out = static_cast<unsigned char*>(data);
    std::size_t moved = 0;
    // With 100 bytes left in a 1024-byte buffer, a read of 3000 copies those and reads 2900
    // directly; a read of 500 copies 100, refills the buffer and copies 400.
    while (moved < n) {
        if (bufferPos_ == bufferFill_ && n - moved >= buffer_.size()) {
            // A read of whole buffers goes straight to its place.
            const std::size_t got = std::fread(out + moved, 1, n - moved, file_);
            bufferPos_ = bufferFill_ = 0;
            moved += got;
            if (got == 0) {
                break;
            }
            continue;
        }
        if (bufferPos_ == bufferFill_) {
            bufferPos_ = 0;
            bufferFill_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
            if (bufferFill_ == 0) {
                break;
            }
        }
        const std::size_t chunk = std::min(n - moved, bufferFill_ - bufferPos_);
        std::memcpy(out + moved, buffer_.data() + bufferPos_, chunk);
        bufferPos_ += chunk;
        moved += chunk;
    }
    // HoldReady relies on consumed_ and bufferPos_ standing for the same place, so this comes
    // first.
    consumed_ += moved;
    HoldReady();
    return moved;
}

std::size_t TFileStream::DoWrite(const void* data, std::size_t n) {
    if (mode_ != Mode::Create || !file_) {
        return 0;
    }
    const auto* in = static_cast<const unsigned char*>(data);
    std::size_t moved = 0;
    while (moved < n) {
        // Only a full buffer with more to come is flushed; the last bytes wait for Close, where
        // their write error shows.
        if (bufferPos_ == buffer_.size() && !Flush()) {
            break;
        }
        const std::size_t chunk = std::min(n - moved, buffer_.size() - bufferPos_);
        std::memcpy(buffer_.data() + bufferPos_, in + moved, chunk);
        bufferPos_ += chunk;
        moved += chunk;
    }
    return moved;
}

bool TFileStream::Flush() {
    if (bufferPos_ > 0) {
        const std::size_t written = std::fwrite(buffer_.data(), 1, bufferPos_, file_);
        const bool ok = written == bufferPos_;
        // The buffer is emptied even after a failed write, so Close does not write the same bytes
        // again.
        bufferPos_ = 0;
        if (!ok) {
            return false;
        }
    }
    return std::fflush(file_) == 0;
}
