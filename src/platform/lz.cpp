/*
 * Expands SZDD data from memory or from a file, and produces it. ParseHeader tells LzExpand and
 * LzCopy whether to pass the bytes through, to stop with an error, or to hand what follows the
 * 14-byte header to a TLzDecoder, which keeps its place between calls of Feed. LzCompress keeps no
 * window of its own: it finds matches in the input and computes where the decoder will have put
 * those bytes. Both sides therefore have to agree on kWindowStart, the window size and the length
 * range.
 */
#include "platform/lz.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char kMagic[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::size_t kWindowSize = 4096;
constexpr std::size_t kWindowStart = kWindowSize - 16;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
constexpr std::size_t kChunk = 64 * 1024;

std::uint32_t ReadUint32(const unsigned char* p) {
    // Built byte by byte, so neither alignment nor the host's byte order matters; the casts keep
    // the top byte from shifting into an int's sign bit.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// Expands the data part of an SZDD file piece by piece, so that a file is never held whole.
class TLzDecoder {
  public:
    explicit TLzDecoder(std::uint32_t size) : remaining_(size) { window_.fill(' '); }

    bool Finished() const { return remaining_ == 0; }

    // Each input byte is a flag byte, a literal, or the first or second half of a pair. Which one
    // it is follows from the members alone, so a chunk may end anywhere, even inside a pair.
    void Feed(const unsigned char* p, std::size_t n, std::string& out) {
        for (std::size_t i = 0; i < n && remaining_ > 0; ++i) {
            const unsigned char c = p[i];
            if (flagBits_ == 0) {
                flags_ = c;
                flagBits_ = 8;
            } else if (flags_ & 1) {
                Put(c, out);
                Next();
            } else if (!havePairStart_) {
                pairStart_ = c;
                havePairStart_ = true;
            } else {
                // The second byte holds position bits 8 to 11 on top and the length less 3 below:
                // F0 F1 means position 0xFF0 and length 4.
                std::size_t from = pairStart_ | (std::size_t(c & 0xF0) << 4);
                const std::size_t length = (c & 0x0F) + kMinMatch;
                // Byte by byte: a pair may read what it is writing.
                for (std::size_t k = 0; k < length && remaining_ > 0; ++k) {
                    Put(window_[from], out);
                    from = (from + 1) % kWindowSize;
                }
                havePairStart_ = false;
                Next();
            }
        }
    }

  private:
    // Callers check remaining_ first; at 0 it would wrap round.
    void Put(unsigned char c, std::string& out) {
        window_[pos_] = c;
        pos_ = (pos_ + 1) % kWindowSize;
        out.push_back(char(c));
        --remaining_;
    }
    void Next() {
        flags_ >>= 1;
        --flagBits_;
    }

    std::array<unsigned char, kWindowSize> window_;
    std::size_t pos_ = kWindowStart;
    std::uint32_t remaining_;
    unsigned flags_ = 0;
    int flagBits_ = 0;
    unsigned char pairStart_ = 0;
    // Needed beside pairStart_, as 0 is a valid first byte.
    bool havePairStart_ = false;
};

// What the first bytes tell: passed through, expanded with the decoder, or an error.
struct THeader {
    long error = 0;
    bool compressed = false;
    std::uint32_t size = 0;
};

THeader ParseHeader(const unsigned char* p, std::size_t n) {
    THeader h;
    // Data shorter than the magic counts as uncompressed, not as an error.
    if (n < sizeof kMagic || std::memcmp(p, kMagic, sizeof kMagic) != 0) {
        return h;
    }
    h.compressed = true;
    if (n < kLzHeaderSize) {
        h.error = LZERROR_READ;
    } else if (p[8] != 'A') {
        h.error = LZERROR_UNKNOWNALG;
    } else {
        h.size = ReadUint32(p + 10);
    }
    return h;
}

bool WriteAll(std::FILE* out, const void* p, std::size_t n) {
    return n == 0 || std::fwrite(p, 1, n, out) == n;
}

std::size_t ReadFull(std::FILE* in, unsigned char* p, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const std::size_t r = std::fread(p + got, 1, n - got, in);
        if (r == 0) {
            break;
        }
        got += r;
    }
    return got;
}

}  // namespace

bool LzIsCompressed(std::string_view data) {
    return data.size() >= sizeof kMagic && std::memcmp(data.data(), kMagic, sizeof kMagic) == 0;
}

char LzMissingChar(std::string_view data) {
    return LzIsCompressed(data) && data.size() >= kLzHeaderSize ? data[9] : '\0';
}

long LzExpand(std::string_view data, std::string& out) {
    // data must not refer to out, which is emptied before data is read.
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const THeader h = ParseHeader(p, data.size());
    if (h.error != 0) {
        return h.error;
    }
    if (!h.compressed) {
        out.assign(data);
        return long(out.size());
    }
    TLzDecoder decoder(h.size);
    // The subtraction can't wrap: ParseHeader has refused compressed data shorter than the header.
    decoder.Feed(p + kLzHeaderSize, data.size() - kLzHeaderSize, out);
    if (!decoder.Finished()) {
        out.clear();
        return LZERROR_READ;
    }
    return long(out.size());
}

long LzCopy(std::FILE* in, std::FILE* out, const std::function<void()>& pump) {
    if (in == nullptr) {
        return LZERROR_BADINHANDLE;
    }
    if (out == nullptr) {
        return LZERROR_BADOUTHANDLE;
    }
    std::vector<unsigned char> buffer(kChunk);
    std::size_t n = ReadFull(in, buffer.data(), kLzHeaderSize);
    const THeader h = ParseHeader(buffer.data(), n);
    if (h.error != 0) {
        return h.error;
    }
    long written = 0;
    if (!h.compressed) {
        // The header bytes already read belong to the file.
        do {
            if (!WriteAll(out, buffer.data(), n)) {
                return LZERROR_WRITE;
            }
            written += long(n);
            if (pump) {
                pump();
            }
            n = std::fread(buffer.data(), 1, buffer.size(), in);
        } while (n > 0);
        return std::ferror(in) ? LZERROR_READ : written;
    }
    TLzDecoder decoder(h.size);
    std::string expanded;
    // Finished is asked first, so a stated size of 0 reads nothing more. Output of earlier chunks
    // stays in out when a later one fails.
    while (!decoder.Finished() && (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
        expanded.clear();
        decoder.Feed(buffer.data(), n, expanded);
        if (!WriteAll(out, expanded.data(), expanded.size())) {
            return LZERROR_WRITE;
        }
        written += long(expanded.size());
        if (pump) {
            pump();
        }
    }
    return decoder.Finished() ? written : LZERROR_READ;
}

std::string LzCompress(std::string_view data, char missingChar) {
    std::string out(reinterpret_cast<const char*>(kMagic), sizeof kMagic);
    out.push_back('A');
    out.push_back(missingChar);
    const auto size = std::uint32_t(data.size());
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(char((size >> shift) & 0xFF));
    }

    // Hash chains over three-byte prefixes; a match may reach back at most one window less a
    // byte, so the expander still holds every byte it refers to.
    constexpr std::size_t kHashSize = 1 << 14;
    constexpr int kMaxChain = 128;
    const std::size_t n = data.size();
    // head holds the latest position for a hash, prev the one before it with the same hash; -1
    // ends a chain.
    std::vector<long> head(kHashSize, -1);
    std::vector<long> prev(n, -1);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    const auto hash = [&](std::size_t i) {
        return ((byte(i) << 8) ^ (byte(i + 1) << 4) ^ byte(i + 2)) % kHashSize;
    };
    const auto insert = [&](std::size_t i) {
        // The last two positions have no three bytes to hash.
        if (i + kMinMatch <= n) {
            const std::size_t h = hash(i);
            prev[i] = head[h];
            head[h] = long(i);
        }
    };

    std::size_t i = 0;
    std::size_t flagPos = 0;
    int item = 8;
    while (i < n) {
        if (item == 8) {
            // The flag byte goes out before its items and gets its bits as literals follow; it is
            // kept as an index because out may reallocate.
            flagPos = out.size();
            out.push_back('\0');
            item = 0;
        }
        std::size_t bestLength = 0;
        std::size_t bestFrom = 0;
        if (i + kMinMatch <= n) {
            const std::size_t limit = std::min(kMaxMatch, n - i);
            int chain = 0;
            // Chains run from near to far, so the first position out of reach ends the search. The
            // chain limit may miss a longer match but bounds the work; the output stays valid.
            for (long q = head[hash(i)];
                 q >= 0 && i - std::size_t(q) < kWindowSize && chain < kMaxChain;
                 q = prev[std::size_t(q)], ++chain) {
                std::size_t length = 0;
                // The match may run past i into the bytes it describes: "aaaaaa" becomes the
                // literal a and a pair of length 5 from input position 0, which the decoder copies
                // byte by byte.
                while (length < limit && data[std::size_t(q) + length] == data[i + length]) {
                    ++length;
                }
                if (length > bestLength) {
                    bestLength = length;
                    bestFrom = std::size_t(q);
                    if (length == limit) {
                        break;
                    }
                }
            }
        }
        // Positions with equal hashes can differ in their bytes, so shorter matches turn up; a
        // pair can't express them.
        if (bestLength >= kMinMatch) {
            // The decoder puts input byte p at (4080 + p) % 4096, so bestFrom 20 becomes position
            // 4.
            const std::size_t position = (kWindowStart + bestFrom) % kWindowSize;
            out.push_back(char(position & 0xFF));
            out.push_back(char(((position >> 4) & 0xF0) | (bestLength - kMinMatch)));
            // Positions inside the match are entered too, so that later matches can begin there.
            for (std::size_t k = 0; k < bestLength; ++k) {
                insert(i + k);
            }
            i += bestLength;
        } else {
            out[flagPos] = char(static_cast<unsigned char>(out[flagPos]) | (1u << item));
            out.push_back(data[i]);
            insert(i);
            ++i;
        }
        ++item;
    }
    return out;
}
