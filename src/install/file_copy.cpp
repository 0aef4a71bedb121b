/*
 * Installs files row by row. CopyFiles opens the progress dialog and gives each row to
 * CopyPattern, which lists the matching sources, decides by the row's mode whether to copy, and
 * has CopyOne do the work. One long carries the outcome throughout: zero or more means success,
 * possibly as a byte count, and a negative value is a code that ends the loops. File times travel
 * as packed DOS stamps, which serve both the comparison of versions and the dates shown to the
 * user.
 */
#include "install/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "install/copy_progress.h"
#include "install/install_front.h"
#include "install/install_paths.h"
#include "install/install_texts.h"
#include "platform/lz.h"
#include "platform/messagebox.h"
#include "platform/replacing_file.h"

namespace fs = std::filesystem;

namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed fopen needs no special
// care.
struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

std::uint32_t ToDosStamp(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // The stamp has seven bits for the year, counted from 1980. Times outside that range become
    // its first or last day at midnight, so that they still sort before or after the others.
    const int year = std::clamp(tm.tm_year + 1900, 1980, 2107);
    if (year != tm.tm_year + 1900) {
        return year == 1980 ? (1u << 5 | 1u) << 16 : (127u << 9 | 12u << 5 | 31u) << 16;
    }
    // For 5 March 2024, 14:30:20 local time, the date is 44·512 + 3·32 + 5 = 22629 and the time
    // 14·2048 + 30·32 + 10 = 29642. Seconds are halved to fit five bits, so times less than two
    // seconds apart can give equal stamps.
    const std::uint32_t date = std::uint32_t(year - 1980) << 9 | std::uint32_t(tm.tm_mon + 1) << 5 |
                               std::uint32_t(tm.tm_mday);
    const std::uint32_t time = std::uint32_t(tm.tm_hour) << 11 | std::uint32_t(tm.tm_min) << 5 |
                               std::uint32_t(tm.tm_sec / 2);
    return date << 16 | time;
}

// The names in directory that match pattern, in name order; a negative search code when the
// directory cannot be read.
long FindMatches(const std::string& directory, const std::string& pattern,
                 std::vector<std::string>& names) {
    std::error_code ec;
    fs::directory_iterator it(directory.empty() ? "." : directory, ec);
    if (ec) {
        return kSearchPathMissing;
    }
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (MatchPattern(pattern, name) && it->is_regular_file(ec)) {
            names.push_back(name);
        }
    }
    // The list is complete before the first copy starts, so files created by the copying cannot
    // join it.
    std::sort(names.begin(), names.end());
    return kCopyOk;
}

// Copies source to target through a temporary file beside the target, so that a failed copy
// leaves an existing target as it was. Bytes written or a negative code.
long CopyOne(const std::string& source, const std::string& target, TCopyProgress& progress) {
    TFile in(std::fopen(source.c_str(), "rb"));
    if (!in) {
        return kCopyNoFile;
    }
    struct stat info {};
    if (fstat(fileno(in.get()), &info) != 0) {
        return kCopyNoFile;
    }
    // A link found in the target is replaced, never written through.
    TReplacingFile replacement(target, TReplacingFile::TLinks::Replace);
    if (!replacement.Created()) {
        return kCopyNoFile;
    }
    TFile out(std::fopen(replacement.TempPath().c_str(), "wb"));
    if (!out) {
        return kCopyNoFile;
    }
    const int fd = fileno(out.get());
    progress.ShowPaths(source, target);
    progress.ProcessMessages();
    // The callback keeps the dialog alive during a long file. A click on cancel is merely noted
    // then; CopyPattern acts on it after this file.
    long result = LzCopy(in.get(), out.get(), [&] { progress.ProcessMessages(); });
    fchmod(fd, info.st_mode & 07777);
    // The buffer must be empty before the times are set, since a later write would change the
    // modification time again. An earlier error code is kept.
    if (std::fflush(out.get()) != 0 && result >= 0) {
        result = LZERROR_WRITE;
    }
    // The target keeps the source's time stamp, so that a later installation can tell
    // whether it brings a newer file.
    const timespec times[2] = {info.st_atim, info.st_mtim};
    futimens(fd, times);
    // release hands the file over, so that the deleter does not close it a second time, and lets
    // the result of closing be checked before Commit.
    if (std::fclose(out.release()) != 0 && result >= 0) {
        result = LZERROR_WRITE;
    }
    if (result >= 0 && !replacement.Commit()) {
        result = kCopyNoFile;
    }
    return result;
}

}  // namespace

bool FileExists(const std::string& path) {
    return TFile(std::fopen(path.c_str(), "rb")) != nullptr;
}

std::uint32_t FileDosStamp(const std::string& path) {
    TFile f(std::fopen(path.c_str(), "rb"));
    struct stat info {};
    if (!f || fstat(fileno(f.get()), &info) != 0) {
        return 0;
    }
    return ToDosStamp(info.st_mtime);
}

std::string FormatDosDate(std::uint32_t stamp) {
    const unsigned date = stamp >> 16;
    const unsigned time = stamp & 0xFFFF;
    char text[32];
    // The stamp of 5 March 2024, 14:30 gives " 5.03.2024 ,  14.30 ".
    std::snprintf(text, sizeof text, "%2u.%02u.%04u ,  %2u.%02u ", date & 31, (date >> 5) & 15,
                  1980 + (date >> 9), time >> 11, (time >> 5) & 63);
    return text;
}

bool IsNewer(const std::string& source, const std::string& target) {
    if (!FileExists(source)) {
        return false;
    }
    if (!FileExists(target)) {
        return true;
    }
    // Compared unsigned as a whole: a signed date half would make every file from 2044 on
    // older than any earlier one.
    return FileDosStamp(source) > FileDosStamp(target);
}

bool AskOverwrite(TMessageBox& box, const std::string& source, const std::string& target) {
    if (!FileExists(source) || !FileExists(target)) {
        return false;
    }
    std::string text(kTextOverwrite1);
    text += target;
    text += kTextOverwrite2;
    text += FormatDosDate(FileDosStamp(target));
    text += kTextOverwrite3;
    text += source;
    text += kTextOverwrite2;
    text += FormatDosDate(FileDosStamp(source));
    text += kTextOverwrite4;
    return box.Show(text, std::string(kCaptionVersionConflict), MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

long CopyPattern(const std::string& sourcePattern, const std::string& targetDir, int mode,
                 TCopyProgress& progress, TMessageBox& box) {
    const std::size_t slash = sourcePattern.rfind('/');
    // The slash stays with the directory so that names can simply be appended: "a/b*.geo" splits
    // into "a/" and "b*.geo". targetDir is joined in the same way and has to bring its own closing
    // slash.
    const std::string directory =
        slash == std::string::npos ? std::string() : sourcePattern.substr(0, slash + 1);
    const std::string pattern = sourcePattern.substr(directory.size());
    std::vector<std::string> names;
    long result = FindMatches(directory, pattern, names);
    if (result == kCopyOk && names.empty()) {
        result = kCopyNoFile;
    }
    // An empty list has already become an error code, so names[next] exists whenever the body
    // runs.
    for (std::size_t next = 0; result >= 0;) {
        const std::string source = directory + names[next];
        const std::string target = targetDir + names[next];
        // Mode 1 copies regardless and the other modes copy when the target is missing. For an
        // existing target, mode 2 requires a newer source, mode 3 asks the user, and any other
        // mode keeps what is there.
        bool copy = mode == 1 || !FileExists(target);
        if (!copy) {
            copy = mode == 2   ? IsNewer(source, target)
                   : mode == 3 ? AskOverwrite(box, source, target)
                               : false;
        }
        if (copy) {
            result = targetDir.empty() ? kCopyNoFile : CopyOne(source, target, progress);
            if (result > 0) {
                progress.AdvanceBar(result);
            }
            progress.ProcessMessages();
        }
        if (result >= 0) {
            // Replaces the byte count by the loop's state. After the last name the negative end
            // code stops the loop, and the return turns it back into success.
            result = ++next < names.size() ? kCopyOk : kSearchNoMoreFiles;
        }
        // Checked last, so a cancel outweighs the outcome of the file just handled, even when that
        // was the last one.
        if (progress.CancelRequested()) {
            result = kCopyCancelled;
        }
    }
    return result == kSearchNoMoreFiles ? kCopyOk : result;
}

bool CopyFiles(TInstallFront& front, const std::string& sourceDir,
               const std::vector<TInstallFile>& files, const std::string& productName, long total) {
    long result = kCopyOk;
    {
        // The block destroys the meter before a failure message is shown. The first failing row
        // ends the copying, and files already copied stay in place.
        std::unique_ptr<TCopyProgress> meter = front.OpenCopyMeter(total);
        for (std::size_t i = 0; i < files.size() && result >= 0; ++i) {
            result = CopyPattern(sourceDir + files[i].key, files[i].targetDir, files[i].mode,
                                 *meter, front.Box());
        }
    }
    if (result >= 0) {
        return true;
    }
    std::string text;
    if (result == kCopyCancelled) {
        text = FormatText(kTextCopyCancelled, {productName});
    } else {
        const std::optional<std::string> medium = RemovableMedium(sourceDir);
        text = medium ? FormatText(kTextCheckDisk, {productName, *medium})
                      : FormatText(kTextCheckDirectory, {productName, sourceDir});
        text += kTextTargetFull;
    }
    front.Box().Show(text, std::string(kCaptionCopyFailed), MB_OK | MB_ICONSTOP);
    return false;
}
