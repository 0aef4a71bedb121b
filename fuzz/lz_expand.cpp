// Any input must expand without reading or writing out of bounds, and whatever is compressed
// must expand to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/lz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string out;
    const long r = LzExpand(input, out);
    if (r >= 0 && std::size_t(r) != out.size()) {
        std::abort();
    }
    std::string back;
    if (LzExpand(LzCompress(input), back) != long(size) || back != input) {
        std::abort();
    }
    return 0;
}
