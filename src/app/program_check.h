#pragma once
// The check that the program file is the one the build made: the build writes the SHA-256 of
// the program into a file beside it, named like the program with ".sha256" appended.

#include <future>
#include <optional>
#include <string>

enum class TProgramCheck {
    Passed,
    NoChecksum,  // no checksum file: nothing to compare with, the check passes
    Altered,     // the program differs from its checksum, or cannot be read
};

std::string ChecksumPath(const std::string& programPath);

// programPath is the program file itself, not a link to it.
TProgramCheck CheckProgramFile(const std::string& programPath);

// The SHA-256 of a file as 64 hexadecimal digits; empty when it cannot be read.
std::string FileSha256(const std::string& path);

// The check of a program file on a worker thread, started at once so that the start of the
// program need not wait for the hash. An empty path checks nothing.
class TBackgroundProgramCheck {
  public:
    explicit TBackgroundProgramCheck(const std::string& programPath);
    // Waits for the worker when it is not done yet.
    TProgramCheck Result();

  private:
    std::future<TProgramCheck> result_;
    std::optional<TProgramCheck> known_;
};
