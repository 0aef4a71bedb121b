// Packs a file in the LZ format that the installer expands: orthex-compress QUELLE ZIEL.
// The last character of the source's name goes into the header, so that a target whose name
// ends in '_' can be given its full name again.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/lz.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Aufruf: orthex-compress QUELLE ZIEL\n", stderr);
        return 2;
    }
    const std::string source = argv[1];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "orthex-compress: %s kann nicht gelesen werden.\n", argv[1]);
        return 1;
    }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || data.size() > 0xFFFFFFFFu) {
        std::fprintf(stderr, "orthex-compress: %s kann nicht gelesen werden.\n", argv[1]);
        return 1;
    }
    const std::string packed = LzCompress(data, source.empty() ? '\0' : source.back());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(packed.data(), std::streamsize(packed.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "orthex-compress: %s kann nicht geschrieben werden.\n", argv[2]);
        return 1;
    }
    return 0;
}
