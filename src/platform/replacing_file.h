#pragma once
// A file written through a temporary file in the same directory: the target is replaced only
// when the whole new contents reached the device, so a failed write leaves the old file as it
// was.

#include <string>

class TReplacingFile {
  public:
    enum class TLinks { Follow, Replace };
    // Creates the temporary file. A link as target is followed to the file it names, or with
    // Replace is itself replaced, so that nothing is written where it points.
    explicit TReplacingFile(const std::string& target, TLinks links = TLinks::Follow);
    // Removes the temporary file unless it was committed.
    ~TReplacingFile();
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    bool Created() const { return !tempPath_.empty(); }
    // Where the new contents are to be written.
    const std::string& TempPath() const { return tempPath_; }
    // Flushes the written temporary file to the device and renames it over the target.
    bool Commit();

  private:
    std::string target_;
    std::string tempPath_;
    bool committed_ = false;
};
