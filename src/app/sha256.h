#pragma once
// SHA-256 of a byte stream, for the check of the program file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TSha256 {
  public:
    TSha256();
    void Add(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits; the object is spent afterwards.
    std::string HexDigest();

  private:
    void Block(const unsigned char* block);

    std::array<std::uint32_t, 8> state_;
    std::array<unsigned char, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;
};
