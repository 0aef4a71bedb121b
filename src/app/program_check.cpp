/*
 * Hashes the program file and compares the result with the first word of the checksum file beside
 * it, on a worker thread whose answer is fetched once and then kept.
 */
#include "app/program_check.h"

#include <cctype>
#include <fstream>

#include "app/sha256.h"

std::string ChecksumPath(const std::string& programPath) {
    return programPath + ".sha256";
}

std::string FileSha256(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    TSha256 sha;
    char chunk[65536];
    // The last read usually falls short and fails, yet its bytes count: 70000 bytes come as 65536
    // and then 4464.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        sha.Add(std::string_view(chunk, static_cast<std::size_t>(in.gcount())));
    }
    if (in.bad()) {
        return {};
    }
    return sha.HexDigest();
}

TProgramCheck CheckProgramFile(const std::string& programPath) {
    std::ifstream sum(ChecksumPath(programPath));
    if (!sum) {
        return TProgramCheck::NoChecksum;
    }
    // The first word, as the common checksum tools write it ("<digest>  <name>").
    std::string expected;
    sum >> expected;
    for (char& c : expected) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string actual = FileSha256(programPath);
    // The empty test comes first because an unreadable program and an empty checksum file would
    // otherwise compare as equal.
    if (actual.empty() || actual != expected) {
        return TProgramCheck::Altered;
    }
    return TProgramCheck::Passed;
}

TBackgroundProgramCheck::TBackgroundProgramCheck(const std::string& programPath) {
    if (programPath.empty()) {
        known_ = TProgramCheck::NoChecksum;
    } else {
        result_ = std::async(std::launch::async, CheckProgramFile, programPath);
    }
}

TProgramCheck TBackgroundProgramCheck::Result() {
    // A future gives up its value only once, so later calls answer from known_.
    if (!known_) {
        known_ = result_.get();
    }
    return *known_;
}
