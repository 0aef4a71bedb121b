#pragma once
// Object streams with the byte layout of GEO and MAK files: little-endian integers, 8-byte
// IEEE reals, texts as int16 length + Windows-1252 bytes. A failed read or write sets the
// status; after that every read yields zero and every write is dropped, so a loader can run to
// its end and test the status once.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum TStreamStatus : int {
    stOk = 0,
    stError = -1,
    stInitError = -2,
    stReadError = -3,
    stWriteError = -4,
    stGetError = -5,
    stPutError = -6,
};

// The 16-bit value at b, as the files store it.
inline std::uint16_t Uint16At(const std::uint8_t* b) {
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

class TStream {
  public:
    virtual ~TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    int Status() const { return status_; }
    bool Good() const { return status_ == stOk; }
    // The first error is kept; later ones do not overwrite it.
    void SetError(int status);

    // Inline like the reads: a save image writes a dozen for every object.
    void WriteInt16(std::int16_t v) { WriteUint16(static_cast<std::uint16_t>(v)); }
    void WriteUint16(std::uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v & 0xFF),
                                    static_cast<unsigned char>(v >> 8)};
        WriteBytes(b, 2);
    }
    void WriteByte(std::uint8_t v);
    void WriteBool(bool v) { WriteByte(v ? 1 : 0); }
    void WriteReal(double v);
    void WriteBytes(const void* data, std::size_t n) {
        if (n != 0 && n <= static_cast<std::size_t>(roomEnd_ - room_)) {
            std::memcpy(room_, data, n);
            room_ += n;
            return;
        }
        WriteBytesToSink(data, n);
    }
    // StrWrite form; an absent or empty text is length 0. UTF-8 in, Windows-1252 out.
    void WriteText(const std::optional<std::string>& text);

    // Inline, as a load reads a dozen of them for every object.
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUint16()); }
    std::uint16_t ReadUint16() {
        std::uint8_t b[2];
        ReadBytes(b, 2);
        return Uint16At(b);
    }
    // The bytes held ready, for readers that look ahead; TakeReady(n) reads n of them.
    std::span<const std::uint8_t> HeldReady() const {
        return {ready_, static_cast<std::size_t>(readyEnd_ - ready_)};
    }
    void TakeReady(std::size_t n) { ready_ += n; }
    // n values in a row, with one test of the bytes held ready.
    void ReadInt16s(std::int16_t* values, std::size_t n) {
        if constexpr (std::endian::native == std::endian::little) {
            if (2 * n <= static_cast<std::size_t>(readyEnd_ - ready_)) {
                std::memcpy(values, ready_, 2 * n);
                ready_ += 2 * n;
                return;
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            values[i] = ReadInt16();
        }
    }
    std::uint8_t ReadByte();
    bool ReadBool() { return ReadByte() != 0; }
    double ReadReal() {
        unsigned char b[8];
        ReadBytes(b, 8);
        std::uint64_t bits = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bits, b, sizeof bits);
        } else {
            for (int i = 7; i >= 0; --i) {
                bits = (bits << 8) | b[i];
            }
        }
        // A bit copy that every C++ library offers.
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    bool ReadBytes(void* data, std::size_t n) {
        if (n != 0 && n <= static_cast<std::size_t>(readyEnd_ - ready_)) {
            std::memcpy(data, ready_, n);
            ready_ += n;
            return true;
        }
        return ReadBytesFromSource(data, n);
    }
    // Length 0 reads back as absent. A negative length or one beyond the end is a read error.
    std::optional<std::string> ReadText();

    // Bytes left to read; loaders use it to refuse counts that the stream cannot hold.
    virtual std::size_t Remaining() const = 0;
    // Whether n more bytes are left, asking the subclass only beyond the bytes held ready.
    bool Holds(std::size_t n) const {
        return n <= static_cast<std::size_t>(readyEnd_ - ready_) || n <= Remaining();
    }

  protected:
    TStream() = default;
    // Return the number of bytes actually moved; fewer than asked is an error.
    virtual std::size_t DoRead(void* data, std::size_t n) = 0;
    virtual std::size_t DoWrite(const void* data, std::size_t n) = 0;

    // Bytes a subclass holds ready that are all within Remaining(): reads served from them
    // need no call of DoRead. Taken ones move the start on. An error leaves none ready.
    const std::uint8_t* ready_ = nullptr;
    const std::uint8_t* readyEnd_ = nullptr;
    // Room a subclass holds at the write position: writes that fit go there without a call of
    // DoWrite, and the start moves on. An error leaves no room after the start.
    std::uint8_t* room_ = nullptr;
    std::uint8_t* roomEnd_ = nullptr;

  private:
    bool ReadBytesFromSource(void* data, std::size_t n);
    void WriteBytesToSink(const void* data, std::size_t n);

    int status_ = stOk;
};

// Reads are served from the ready bytes; a write or a seek first takes over how far they got.
class TMemoryStream : public TStream {
  public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<std::uint8_t> data) : data_(std::move(data)) { Hold(); }

    const std::vector<std::uint8_t>& Data() const { return data_; }
    // The bytes handed over; the stream is empty afterwards.
    std::vector<std::uint8_t> Take();
    std::size_t Position() const {
        return ready_ ? static_cast<std::size_t>(ready_ - data_.data()) : pos_;
    }
    void Seek(std::size_t pos);
    std::size_t Remaining() const override {
        return Position() < data_.size() ? data_.size() - Position() : 0;
    }

  protected:
    std::size_t DoRead(void* data, std::size_t n) override;
    std::size_t DoWrite(const void* data, std::size_t n) override;

  private:
    void Hold();

    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;  // while no bytes are held ready
};

// Buffered file stream. A stream opened for writing must be closed with Close(), whose result
// tells whether every byte reached the file.
class TFileStream : public TStream {
  public:
    enum class Mode { Read, Create };
    TFileStream(const std::string& path, Mode mode, std::size_t bufferSize = 1024);
    // Reads the open descriptor fd, which the stream owns from now on.
    TFileStream(int fd, std::size_t bufferSize);
    ~TFileStream() override;

    bool Close();
    std::size_t Remaining() const override;

  protected:
    std::size_t DoRead(void* data, std::size_t n) override;
    std::size_t DoWrite(const void* data, std::size_t n) override;

  private:
    TFileStream(std::FILE* file, Mode mode, std::size_t bufferSize);
    bool Flush();
    // Bytes handed out so far, those taken from the ready ones included.
    std::size_t Consumed() const;
    void HoldReady();

    std::FILE* file_ = nullptr;
    Mode mode_;
    std::vector<std::uint8_t> buffer_;
    std::size_t bufferPos_ = 0;   // read: next byte in buffer_; write: bytes held
    std::size_t bufferFill_ = 0;  // read: bytes valid in buffer_
    std::size_t fileSize_ = 0;    // read: size at open
    std::size_t consumed_ = 0;    // read: bytes handed out up to bufferPos_
};
