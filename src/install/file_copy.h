#pragma once
// Copying the file table into the installation directory, expanding compressed files.

#include <cstdint>
#include <string>
#include <vector>

#include "install/install_script.h"

class TCopyProgress;
class TInstallFront;
class TMessageBox;

// Result codes of one row.
enum : long {
    kCopyOk = 0,
    kCopyCancelled = -100,
    kCopyNoFile = -10,  // no matching source, or a file that failed to open or be created
    kSearchPathMissing = -3,
    kSearchNoMoreFiles = -18,
};

// The file can be opened for reading.
bool FileExists(const std::string& path);

// The file's modification time as DOS stamp: date in the high half, time in the low half.
// Zero when the file cannot be opened.
std::uint32_t FileDosStamp(const std::string& path);

// "dd.mm.yyyy ,  hh.mm " with blanks before a one-digit day and hour.
std::string FormatDosDate(std::uint32_t stamp);

// The source's stamp is later than the target's; a missing target counts as older.
bool IsNewer(const std::string& source, const std::string& target);

// Asks whether target may be replaced by source, showing both dates.
bool AskOverwrite(TMessageBox& box, const std::string& source, const std::string& target);

// Copies every file matching sourcePattern ("*" and "?" in its name part) into targetDir.
long CopyPattern(const std::string& sourcePattern, const std::string& targetDir, int mode,
                 TCopyProgress& progress, TMessageBox& box);

// Copies every row of files; a failure is reported to the user.
bool CopyFiles(TInstallFront& front, const std::string& sourceDir,
               const std::vector<TInstallFile>& files, const std::string& productName, long total);
